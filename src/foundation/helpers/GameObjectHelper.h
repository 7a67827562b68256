#pragma once

#include <string_view>

#include "engine/scene/GameObject.h"

namespace TransformExtensions {

/// Puts the child on its new parent's position and rotation. It keeps its size in the world.
void AttachTo(GameObject& child, GameObject& parent);
/// It keeps its placement in the world.
void Detach(GameObject& child);
/// For the object and all its descendants.
void SetLayer(GameObject& object, int layer);
void SetLayer(GameObject& object, std::string_view layerName);

}  // namespace TransformExtensions

namespace GameObjectExtensions {

// An object is its own transform.
using TransformExtensions::AttachTo;
using TransformExtensions::Detach;

inline void SetActive(Component& behaviour, bool active) { behaviour.Object().SetActive(active); }

/// The first one on the object or its active descendants, if there is one.
template <class T>
void DisableComponent(GameObject& object) {
    if (T* component = object.GetComponentInChildren<T>()) component->SetEnabled(false);
}

}  // namespace GameObjectExtensions

/// Activating, finding and making scene objects.
namespace GameObjectHelper {

inline void SetActive(GameObject& object, bool on) { object.SetActive(on); }
inline bool GetActive(const GameObject* object) { return object && object->ActiveInHierarchy(); }
/// Parents come up before their children, and go down after them.
void SetActiveRecursively(GameObject& object, bool state);

/// The child takes the parent's whole placement, and its layer.
void AddChild(GameObject& parent, GameObject& child);
/// A descendant by name or path. An object's own children are tried before any of theirs.
GameObject* GetChildByName(std::string_view name, const GameObject& object);

/// A copy of the template, named "_" and its path. None, with an error line, when it cannot be made.
GameObject* CreateObjectFromPrefab(std::string_view prefabName);

namespace Detail {
void ReportMissingComponent(std::string_view prefabName);
}

/// A copy that lacks the component stays in the scene.
template <class T>
T* CreateObjectFromPrefab(std::string_view prefabName) {
    GameObject* object = CreateObjectFromPrefab(prefabName);
    if (!object) return nullptr;
    T* component = object->GetComponent<T>();
    if (!component) Detail::ReportMissingComponent(prefabName);
    return component;
}

/// Animations leave nothing to clean up.
inline void CleanUpAnimation(GameObject& /*object*/) {}

}  // namespace GameObjectHelper
