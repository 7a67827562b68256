#pragma once

#include <string>

#include "engine/core/RunLocal.h"
#include "engine/scene/GameObject.h"

/// The base of a manager that has a single instance, made on first use on a scene object of its own. The object is
/// named `Manager::ObjectName`, which is where the Java side sends its replies. `Variant` is the subclass that does the
/// work on this platform.
template <class Manager, class Variant = Manager>
class BridgeManager : public Component {
public:
    static Manager& GetInstance() {
        Manager* existing = ExistingInstance();
        return existing ? *existing : CreateInstance<Variant>();
    }

    /// None before the first use, and once the instance is destroyed.
    static Manager* ExistingInstance() { return _Instance->Get(); }

    /// Replaces the instance with one of the given variant.
    template <class Chosen>
    static Manager& CreateInstance() {
        DestroyInstance();
        GameObject& object = GameObject::Create(std::string(Manager::ObjectName));
        // Held back until the instance is known, since its OnCreate may ask for it.
        object.SetActive(false);
        *_Instance = &object.AddComponent<Chosen>();
        object.SetActive(true);
        return **_Instance;
    }

protected:
    static void DestroyInstance() {
        if (Manager* existing = ExistingInstance()) existing->Object().DestroyImmediately();
    }

private:
    static inline RunLocal<Ref<Manager>> _Instance;
};
