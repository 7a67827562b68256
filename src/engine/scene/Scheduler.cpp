/*
 * Runs the coroutines and timed calls of components. A routine runs at once up to its first wait,
 * which records in its promise when to go on; later passes compare that with the clock and the
 * frame count. Entries that end lose their owner but keep their index until the sweep.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace {

// Sixty frames of 1/60 s are a second, whichever way their sum is rounded.
constexpr double TimeTolerance = 1e-6;

// A time of 1.0 has come when the clock shows 0.9999999.
bool HasCome(double time) { return Time::Now() + TimeTolerance >= time; }

}  // namespace

// On return the coroutine goes to its final suspension, so Resume finds it done and ends the
// entry.
void Routine::promise_type::unhandled_exception() { Console::ReportException("a routine"); }

std::suspend_always Routine::promise_type::await_transform(NextFrame) { return await_transform(Seconds{0}); }

std::suspend_always Routine::promise_type::await_transform(Seconds seconds) {
    WaitsForEndOfFrame = false;
    // Even a wait of zero seconds lasts until the next frame.
    WakeFrame = Time::FrameCount() + 1;
    WakeTime = Time::Now() + seconds.Duration;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    WaitsForEndOfFrame = true;
    WakeFrame = Scheduler::Current().NextEndOfFrame();
    // Clears the time of an earlier wait, which RunRoutines would test as well.
    WakeTime = 0;
    return {};
}

Scheduler& Scheduler::Current() { return Engine::Current().GetScheduler(); }

RoutineId Scheduler::Start(Component& owner, Routine routine) {
    const RoutineId id = ++_LastId;
    _Routines.push_back({&owner, id, std::move(routine)});
    Resume(_Routines.size() - 1);
    return id;
}

void Scheduler::Stop(const Component& owner, RoutineId id) {
    for (Running& routine : _Routines) {
        if (routine.Owner == &owner && routine.Id == id) routine.Owner = nullptr;
    }
}

void Scheduler::StopAll(const Component& owner) {
    for (Running& routine : _Routines) {
        if (routine.Owner == &owner) routine.Owner = nullptr;
    }
}

void Scheduler::AddCall(Component& owner, std::string_view name, float delay, float interval) {
    // The entry keeps only a view of the name. Elements of a set stay where they are as it grows,
    // so the view stays valid.
    auto kept = _CallNames.find(name);
    if (kept == _CallNames.end()) kept = _CallNames.emplace(name).first;
    _Calls.push_back({&owner, *kept, Time::Now() + delay, interval});
}

void Scheduler::CancelCalls(const Component& owner, std::string_view name) {
    for (TimedCall& call : _Calls) {
        if (call.Owner == &owner && (name.empty() || call.Name == name)) call.Owner = nullptr;
    }
}

bool Scheduler::HasCall(const Component& owner, std::string_view name) const {
    return std::any_of(_Calls.begin(), _Calls.end(),
                       [&](const TimedCall& call) { return call.Owner == &owner && call.Name == name; });
}

void Scheduler::RunDue() {
    RunCalls();
    RunRoutines(false);
}

void Scheduler::RunEndOfFrame() {
    // Set before the routines run, so one that waits for the end of frame again gets the next
    // frame's number. In frame 7 that is 7 before this line and 8 after it.
    _LastEndOfFrame = Time::FrameCount();
    RunRoutines(true);
}

int64_t Scheduler::NextEndOfFrame() const { return _LastEndOfFrame + 1; }

void Scheduler::Sweep() {
    std::erase_if(_Routines, [](const Running& routine) { return !routine.Owner; });
    std::erase_if(_Calls, [](const TimedCall& call) { return !call.Owner; });
}

void Scheduler::RunCalls() {
    // Calls added during this pass wait for the next one.
    const size_t count = _Calls.size();
    for (size_t i = 0; i < count; ++i) {
        TimedCall& call = _Calls[i];
        if (!call.Owner || !HasCome(call.Due)) continue;
        Component& owner = *call.Owner;
        // Ended before it runs, so HasCall no longer counts it during the call.
        if (call.Interval < 0) call.Owner = nullptr;
        // Counts from the due time, not from now, so delays do not add up: due at 2.0 every 0.5
        // and run at 2.01, it is next due at 2.5.
        call.Due += call.Interval;
        // The call may add others, which moves this one.
        const std::string_view name = call.Name;
        if (owner.Receive(name, {})) continue;
        Console::Error("\"" + owner.Object().Path() + "\" has no timed call " + std::string(name));
    }
}

void Scheduler::RunRoutines(bool atEndOfFrame) {
    for (size_t i = 0; i < _Routines.size(); ++i) {
        if (!_Routines[i].Owner) continue;
        const Routine::promise_type& wait = _Routines[i].Body._Handle.promise();
        if (wait.WaitsForEndOfFrame == atEndOfFrame && Time::FrameCount() >= wait.WakeFrame && HasCome(wait.WakeTime)) {
            Resume(i);
        }
    }
}

void Scheduler::Resume(size_t index) {
    // Copied, because the routine may start others and so move the entries. The index stays right,
    // since only Sweep removes any.
    const auto handle = _Routines[index].Body._Handle;
    handle.resume();
    if (handle.done()) _Routines[index].Owner = nullptr;
}
