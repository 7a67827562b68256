#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Routine.h"

class Component;

/// Keeps the routines and timed calls of all components, and runs those that are due, oldest first. Only the engine
/// uses it.
class Scheduler {
public:
    static Scheduler& Current();

    RoutineId Start(Component& owner, Routine routine);
    void Stop(const Component& owner, RoutineId id);
    void StopAll(const Component& owner);

    /// A negative interval makes it a single call.
    void AddCall(Component& owner, std::string_view name, float delay, float interval);
    /// The empty name stands for every name.
    void CancelCalls(const Component& owner, std::string_view name);
    bool HasCall(const Component& owner, std::string_view name) const;

    void RunDue();
    void RunEndOfFrame();
    /// Forgets what has ended. No routine may be running.
    void Sweep();

    /// The frame whose end a routine reaches if it starts to wait for that now.
    int64_t NextEndOfFrame() const;

private:
    // An entry that has ended has no owner. It stays until the sweep, because it may be the one that is running.
    struct Running {
        Component* Owner;
        RoutineId Id;
        Routine Body;
    };
    struct TimedCall {
        Component* Owner;
        std::string_view Name;  ///< One of _CallNames.
        double Due;
        float Interval;
    };

    void RunCalls();
    void RunRoutines(bool atEndOfFrame);
    void Resume(size_t index);

    std::vector<Running> _Routines;
    std::vector<TimedCall> _Calls;
    std::set<std::string, std::less<>> _CallNames;  ///< Kept, so that a call that recurs allocates nothing.
    RoutineId _LastId = 0;
    int64_t _LastEndOfFrame = 0;
};
