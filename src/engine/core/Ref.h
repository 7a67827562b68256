#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

/// Base of things that a Ref or a Delegate may outlive.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    bool IsAlive() const { return *_Alive; }
    /// True for as long as the thing exists, and safe to read after that.
    std::shared_ptr<const bool> Lifeline() const { return _Alive; }

protected:
    ~Tracked() { Expire(); }
    void Expire() { *_Alive = false; }

private:
    std::shared_ptr<bool> _Alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowMissingObject();

/// A pointer to a scene object or component that reads as null once that is destroyed. Going through a null one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _Target(target), _Alive(target ? target->Lifeline() : nullptr) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return _Alive && *_Alive ? _Target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) ThrowMissingObject();
        return *_Target;
    }

private:
    T* _Target = nullptr;
    std::shared_ptr<const bool> _Alive;
};
