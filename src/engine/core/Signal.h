#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"

template <class Signature>
class Delegate;

/// A callback that can be compared, and so found again in a list. Two are equal when they name the same function, or
/// the same method of the same object, or when one is a copy of the other. One bound to a destroyed scene object is
/// empty.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    Delegate(Result (*function)(Args...)) : _Call(function) { Identify(function); }

    template <class Target, class Method>
    requires std::is_member_function_pointer_v<Method> Delegate(Target* target, Method method)
        : _Call([target, method](Args... args) -> Result { return (target->*method)(std::forward<Args>(args)...); }),
          _Target(target) {
        Identify(method);
        if constexpr (std::is_base_of_v<Tracked, Target>) _Alive = target->Lifeline();
    }

    template <class Callable>
    requires(std::is_class_v<Callable> && !std::is_same_v<Callable, Delegate> &&
             std::is_invocable_r_v<Result, Callable&, Args...>) Delegate(Callable callable)
        : _Call(std::move(callable)), _Alive(std::make_shared<bool>(true)), _Target(_Alive.get()) {}

    explicit operator bool() const { return _Call && (!_Alive || *_Alive); }
    /// Must not be empty.
    Result operator()(Args... args) const { return _Call(std::forward<Args>(args)...); }
    bool operator==(const Delegate& other) const { return _Target == other._Target && _Code == other._Code; }

private:
    template <class Pointer>
    void Identify(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof _Code);
        std::memcpy(_Code.data(), &pointer, sizeof pointer);
    }

    std::function<Result(Args...)> _Call;
    std::shared_ptr<const bool> _Alive;
    const void* _Target = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> _Code{};
};

/// An event: listeners, called in the order in which they were added. The list is replaced as a whole by
/// compare-and-swap, so it may be changed from any thread and from inside a listener; a call already under way keeps
/// the list that it started with.
template <class... Args>
class Signal {
public:
    using Listener = Delegate<void(Args...)>;

    void Add(const Listener& listener) {
        if (listener) Edit([&](List& list) { list.push_back(listener); });
    }

    /// Removes the listener's last occurrence, if it has one.
    void Remove(const Listener& listener) {
        Edit([&](List& list) {
            const auto found = std::find(list.rbegin(), list.rend(), listener);
            if (found != list.rend()) list.erase(std::next(found).base());
        });
    }

    void Clear() { _Listeners.store(nullptr); }

    bool IsEmpty() const {
        const auto list = _Listeners.load();
        return !list || list->empty();
    }

    void operator()(Args... args) const {
        const auto list = _Listeners.load();
        if (!list) return;
        for (const Listener& listener : *list) {
            if (listener) listener(args...);
        }
    }

private:
    using List = std::vector<Listener>;

    void Edit(const auto& change) {
        std::shared_ptr<const List> current = _Listeners.load();
        std::shared_ptr<List> next;
        do {
            next = current ? std::make_shared<List>(*current) : std::make_shared<List>();
            change(*next);
        } while (!_Listeners.compare_exchange_weak(current, next));
    }

    std::atomic<std::shared_ptr<const List>> _Listeners;
};
