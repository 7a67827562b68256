#pragma once

#include <functional>
#include <new>
#include <optional>
#include <string>

#include <sys/mman.h>
#include <sys/types.h>

/// Runs a function in a copy of this process, which can crash, be killed or lose its rights without harm to this one.
/// What the function throws is printed and counts as a failure.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<void()>& work);
    ~ChildProcess() { Kill(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool IsRunning() const;
    /// Waits for its end, and answers how it failed; none when it didn't.
    std::optional<std::string> Wait();
    /// Ends it with no chance to clean up. False when it had already ended by itself.
    bool Kill();

private:
    int Reap();

    pid_t _Id;
};

/// A value that a process shares with the children that it starts afterwards. It must own no memory.
template <class T>
class SharedValue {
public:
    SharedValue() {
        void* const memory = mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) throw std::bad_alloc();
        _Value = new (memory) T();
    }
    ~SharedValue() { munmap(_Value, sizeof(T)); }
    SharedValue(const SharedValue&) = delete;
    SharedValue& operator=(const SharedValue&) = delete;

    T& operator*() const { return *_Value; }
    T* operator->() const { return _Value; }

private:
    T* _Value;
};
