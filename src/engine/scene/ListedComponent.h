#pragma once

#include <span>
#include <vector>

#include "engine/core/RunLocal.h"
#include "engine/scene/Component.h"

/// Base of a component kind `T` whose active and enabled instances can be listed without walking the scene.
template <class T>
class ListedComponent : public Component {
public:
    /// In the order of their enabling.
    static std::span<T* const> Active() { return *_Active; }

protected:
    void OnEnable() override { _Active->push_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(*_Active, static_cast<T*>(this)); }

private:
    static inline RunLocal<std::vector<T*>> _Active;
};
