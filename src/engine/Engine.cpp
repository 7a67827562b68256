#include "engine/Engine.h"

#include <stdexcept>

#include "engine/EngineComponents.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/Input.h"
#include "engine/java/JavaRuntime.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"
#include "engine/ui/TouchRouter.h"

namespace {

struct FrameClock {
    float Delta = 0;
    double Now = 0;
    int64_t FrameCount = 0;
};

Engine* RunningEngine = nullptr;
RunLocal<FrameClock> Clock;

}  // namespace

float Time::Delta() { return Clock->Delta; }
double Time::Now() { return Clock->Now; }
int64_t Time::FrameCount() { return Clock->FrameCount; }

Device& Device::Current() { return Engine::Current().GetDevice(); }

Engine::Engine(Device& device)
    : _Device(device),
      _Java(std::make_unique<JavaRuntime>()),
      _Scheduler(std::make_unique<Scheduler>()),
      _World(std::make_unique<World>()) {
    if (RunningEngine) throw std::logic_error("An engine is already running");
    RunningEngine = this;
    RunLocalBase::ResetAll();
    RegisterEngineComponents();
}

Engine::~Engine() {
    _World->DestroyAll();
    _Scheduler->Sweep();
    _World->ReleaseDestroyed();
    *_Java = JavaRuntime();
    RunLocalBase::ResetAll();
    RunningEngine = nullptr;
}

Engine& Engine::Current() {
    if (!RunningEngine) throw std::logic_error("No engine is running");
    return *RunningEngine;
}

bool Engine::IsRunning() { return RunningEngine != nullptr; }

void Engine::Frame(float deltaTime) {
    *Clock = {deltaTime, Clock->Now + deltaTime, Clock->FrameCount + 1};
    _Device.Controls.BeginFrame();
    _Java->DeliverMessages();
    Scenes::CompleteRequests();
    Resources::CompleteRequests();
    Console::Guard("the user interface", UI::RouteTouches);
    _World->Update();
    _Scheduler->RunDue();
    _Scheduler->RunEndOfFrame();
    _World->DestroyMarked();
    _Scheduler->Sweep();
    _World->ReleaseDestroyed();
}

void Engine::NotifyPause(bool paused) { _World->NotifyPause(paused); }

void Engine::NotifyQuit() {
    if (!std::exchange(_HasQuit, true)) _World->NotifyQuit();
}

void Engine::RequestQuit(int exitStatus) {
    if (!_ExitStatus) _ExitStatus = exitStatus;
}
