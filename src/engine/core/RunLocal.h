#pragma once

#include <optional>
#include <utility>

/// Links every RunLocal of the program into one list, so that the engine can reset them all.
class RunLocalBase {
public:
    RunLocalBase(const RunLocalBase&) = delete;
    RunLocalBase& operator=(const RunLocalBase&) = delete;

    static void ResetAll();

protected:
    using ResetFunction = void (*)(RunLocalBase&);

    explicit RunLocalBase(ResetFunction reset);
    ~RunLocalBase();

private:
    ResetFunction _Reset;
    RunLocalBase* _Next;
};

/// A static value that belongs to one run of the engine: it returns to its first value when an engine starts and when
/// it shuts down, so that one process can boot the game many times.
template <class T>
class RunLocal : RunLocalBase {
public:
    RunLocal() : RunLocalBase([](RunLocalBase& base) { Of(base)._Value.emplace(); }), _Value(std::in_place) {}
    explicit RunLocal(T first)
        : RunLocalBase([](RunLocalBase& base) { Of(base)._Value.emplace(*Of(base)._First); }),
          _First(first),
          _Value(std::move(first)) {}

    T& operator*() { return *_Value; }
    T* operator->() { return &*_Value; }

private:
    static RunLocal& Of(RunLocalBase& base) { return static_cast<RunLocal&>(base); }

    std::optional<T> _First;
    std::optional<T> _Value;
};
