#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

/// What a routine can wait for, with co_await.
struct NextFrame {};
/// The end of the current frame, or of the next when that moment has already come.
struct EndOfFrame {};
/// At least this much frame time, and at least until the next frame.
struct Seconds {
    float Duration = 0;
};

/// Names a started routine; 0 names none.
using RoutineId = uint64_t;

/// A coroutine that a component runs across frames (Component::StartRoutine). Write it as a member function that takes
/// its arguments by value: a lambda's captures, like references, are gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(EndOfFrame);
        std::suspend_always await_transform(Seconds seconds);

        bool WaitsForEndOfFrame = false;
        int64_t WakeFrame = 0;
        double WakeTime = 0;
    };

    Routine(Routine&& other) noexcept : _Handle(std::exchange(other._Handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_Handle, other._Handle);
        return *this;
    }
    ~Routine() {
        if (_Handle) _Handle.destroy();
    }

private:
    friend class Scheduler;

    explicit Routine(std::coroutine_handle<promise_type> handle) : _Handle(handle) {}

    std::coroutine_handle<promise_type> _Handle;
};
