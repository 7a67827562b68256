#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/fwd.hpp>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

/// Whether a search takes in inactive objects. The object that it starts from is always taken in.
enum class Inactive { Skip, Include };

/// A scene object: a named place in the hierarchy that carries components. The engine owns it. A plain pointer to it,
/// or to one of its components, stays valid to the end of the frame that destroys it; to hold it longer, use a Ref.
class GameObject final : public Tracked {
public:
    /// A new active object. Without a parent it belongs to no scene and lives for the run.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    /// The first active object of that name anywhere; a path ("Boot/PlayerController") goes on through its children.
    static GameObject* Find(std::string_view path);
    /// Every object without a parent, oldest first.
    static std::vector<GameObject*> Roots();

    ~GameObject();

    /// Destroys the object with its children at the end of the frame.
    void Destroy();
    void DestroyImmediately();

    const std::string& Name() const { return _Name; }
    void SetName(std::string name) { _Name = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string Path() const;

    int Layer() const { return _Layer; }
    void SetLayer(int layer) { _Layer = layer; }
    /// The number of "Default", "Water" or "UI"; -1 for any other name.
    static int NameToLayer(std::string_view name);

    bool ActiveSelf() const { return _ActiveSelf; }
    bool ActiveInHierarchy() const { return _ActiveInHierarchy; }
    void SetActive(bool active);

    GameObject* Parent() const { return _Parent; }
    /// Becomes the parent's last child, or a root. Keeps its local placement, unless asked to keep that in the world.
    void SetParent(GameObject* parent, bool keepWorldPlacement = false);
    std::span<const std::unique_ptr<GameObject>> Children() const { return _Children; }
    /// A direct child by name, or a descendant by path, active or not. ".." is the parent and "." the object itself.
    GameObject* FindChild(std::string_view path) const;
    bool IsDescendantOf(const GameObject& ancestor) const;
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling();

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    std::span<const std::unique_ptr<Component>> Components() const { return _Components; }
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    /// Searches the object itself, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const;
    /// Searches the object itself, then its ancestors.
    template <class T>
    T* GetComponentInParent() const;

    /// Runs the operation of that name on every component that exposes one; false when none does.
    bool SendMessage(std::string_view name, const std::string& argument);

    Vector3 LocalPosition() const { return _Local.Position; }
    Quaternion LocalRotation() const { return _Local.Rotation; }
    Vector3 LocalScale() const { return _Local.Scale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return InWorld().Position; }
    Quaternion Rotation() const { return InWorld().Rotation; }
    /// The product of the scales along the hierarchy. Uneven scales never shear a turned child.
    Vector3 Scale() const { return InWorld().Scale; }
    Vector3 EulerAngles() const { return ToEulerAngles(Rotation()); }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);

    Vector3 Right() const { return Rotation() * Axis::Right; }
    Vector3 Up() const { return Rotation() * Axis::Up; }
    Vector3 Forward() const { return Rotation() * Axis::Forward; }
    void SetRight(Vector3 direction) { SetRotation(FromToRotation(Axis::Right, direction)); }

    /// Turns about an axis of the world through the object's position.
    void Rotate(Vector3 axis, float degrees);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 target, Vector3 up = Axis::Up);

    Vector3 TransformPoint(Vector3 local) const {
        const Placement& world = InWorld();
        return world.Position + world.Rotation * (world.Scale * local);
    }
    Vector3 InverseTransformPoint(Vector3 point) const;
    glm::mat4 LocalToWorld() const;

private:
    friend class ObjectBuilder;
    friend class World;

    struct Placement {
        Vector3 Position;
        Quaternion Rotation;
        Vector3 Scale{1};
    };

    explicit GameObject(std::string name) : _Name(std::move(name)) {}

    Component& Attach(std::unique_ptr<Component> component);
    GameObject& Adopt(std::unique_ptr<GameObject> child);
    std::vector<std::unique_ptr<GameObject>>& Siblings() const;
    std::unique_ptr<GameObject> Detach();
    void RefreshActivity();
    void ExpireTree();

    template <class T>
    void CollectComponents(Inactive inactive, std::vector<T*>& found) const;

    const Placement& InWorld() const {
        if (_IsWorldStale) ComputeWorld();
        return _World;
    }
    void ComputeWorld() const;
    void MarkWorldStale();

    std::string _Name;
    GameObject* _Parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _Children;
    std::vector<std::unique_ptr<Component>> _Components;
    Placement _Local;
    mutable Placement _World;
    mutable bool _IsWorldStale = true;
    bool _ActiveSelf = true;
    bool _ActiveInHierarchy = false;
    bool _IsDying = false;
    int _Layer = 0;
};

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : _Components) {
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> all;
    for (const auto& component : _Components) {
        if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
    return all;
}

template <class T>
T* GameObject::GetComponentInChildren(Inactive inactive) const {
    if (T* found = GetComponent<T>()) return found;
    for (const auto& child : _Children) {
        if (!child->_ActiveSelf && inactive == Inactive::Skip) continue;
        if (T* found = child->GetComponentInChildren<T>(inactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(Inactive inactive) const {
    std::vector<T*> found;
    CollectComponents(inactive, found);
    return found;
}

template <class T>
void GameObject::CollectComponents(Inactive inactive, std::vector<T*>& found) const {
    for (T* component : GetComponents<T>()) found.push_back(component);
    for (const auto& child : _Children) {
        if (child->_ActiveSelf || inactive == Inactive::Include) child->CollectComponents(inactive, found);
    }
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object; object = object->_Parent) {
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}
