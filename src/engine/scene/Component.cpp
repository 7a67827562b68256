/*
 * Drives a component's life from creation to its end and passes its routines and timed calls to
 * the Scheduler. Create, Refresh and Finish work on shared flags, and each change to those flags
 * decides which callbacks run. Named operations are kept in a list that Receive searches.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

void Component::SetEnabled(bool enabled) {
    _Enabled = enabled;
    Refresh();
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!_Object->ActiveInHierarchy()) {
        Console::Error("A routine cannot start on the inactive object \"" + _Object->Path() + "\"");
        return 0;
    }
    _HasRoutines = true;
    return Scheduler::Current().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { Scheduler::Current().Stop(*this, id); }

void Component::StopAllRoutines() {
    // The flag spares the scheduler a call when no routine has been started since the last stop.
    if (std::exchange(_HasRoutines, false)) Scheduler::Current().StopAll(*this);
}

void Component::CallAfter(std::string_view name, float delay) {
    // The interval of -1 marks a call that happens once. CallRepeating raises negative intervals
    // to 0, so it cannot produce that mark.
    if (!_IsFinished) Scheduler::Current().AddCall(*this, name, delay, -1);
}

void Component::CallRepeating(std::string_view name, float delay, float interval) {
    if (!_IsFinished) Scheduler::Current().AddCall(*this, name, delay, std::max(interval, 0.0f));
}

void Component::CancelCalls(std::string_view name) { Scheduler::Current().CancelCalls(*this, name); }

void Component::CancelAllCalls() { CancelCalls({}); }

bool Component::IsCallPending(std::string_view name) const { return Scheduler::Current().HasCall(*this, name); }

bool Component::Receive(std::string_view name, const std::string& argument) {
    const auto found = std::find_if(_Operations.begin(), _Operations.end(),
                                    [&](const NamedOperation& operation) { return operation.Name == name; });
    if (found == _Operations.end()) return false;
    try {
        found->Run(argument);
    } catch (...) {
        ReportException(name);
    }
    // True means that the operation exists, even if it threw.
    return true;
}

void Component::Expose(std::string name, std::function<void(const std::string&)> operation) {
    _Operations.push_back({std::move(name), std::move(operation)});
}

void Component::Expose(std::string name, std::function<void()> operation) {
    Expose(std::move(name), [operation = std::move(operation)](const std::string&) { operation(); });
}

void Component::Create() {
    if (_IsCreated || _IsFinished || !_Object->ActiveInHierarchy()) return;
    _IsCreated = true;
    Run("OnCreate", &Component::OnCreate);
}

void Component::Refresh() {
    const bool running = _IsCreated && !_IsFinished && _Enabled && _Object->ActiveInHierarchy();
    // Callbacks run only on a change. The new state is stored before they run, so an OnEnable that
    // disables its own component gets a proper OnDisable.
    if (running == std::exchange(_IsRunning, running)) return;
    if (running) {
        World::Current().Enlist(*this);
        Run("OnEnable", &Component::OnEnable);
    } else {
        Run("OnDisable", &Component::OnDisable);
    }
}

void Component::Finish() {
    // Setting the flag first makes a second call harmless and makes Refresh see the component as
    // stopped, so OnDisable comes before OnDestroy.
    if (std::exchange(_IsFinished, true)) return;
    Refresh();
    if (_IsCreated) Run("OnDestroy", &Component::OnDestroy);
    // Stopping after OnDestroy also catches routines that the last callbacks started.
    StopAllRoutines();
    CancelAllCalls();
}

void Component::ReportException(std::string_view callback) const {
    Console::ReportException(std::string(callback) + " of \"" + _Object->Path() + "\"");
}
