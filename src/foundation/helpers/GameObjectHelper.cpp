/*
 * Changes scene objects together with what hangs below them: parent, layer, activity, lookup by
 * name, and copies made from templates. The recursive functions call themselves for each child, so
 * they go as deep as the tree does. A copy whose template cannot be loaded or instantiated ends as
 * an error line and a null pointer, which callers must check.
 */
#include "foundation/helpers/GameObjectHelper.h"

#include "engine/resources/ObjectTemplate.h"
#include "foundation/files/PelmorResourceHelper.h"
#include "foundation/log/LogChannels.h"
#include "foundation/log/PelmorLog.h"

void TransformExtensions::AttachTo(GameObject& child, GameObject& parent) {
    child.SetParent(&parent, true);
    child.SetLocalPosition({});
    child.SetLocalRotation({});
}

void TransformExtensions::Detach(GameObject& child) { child.SetParent(nullptr, true); }

void TransformExtensions::SetLayer(GameObject& object, int layer) {
    object.SetLayer(layer);
    for (const auto& child : object.Children()) SetLayer(*child, layer);
}

void TransformExtensions::SetLayer(GameObject& object, std::string_view layerName) {
    SetLayer(object, GameObject::NameToLayer(layerName));
}

namespace GameObjectHelper {

void SetActiveRecursively(GameObject& object, bool state) {
    if (state) object.SetActive(true);
    // By index, because a component that comes up may add children.
    for (size_t i = 0; i < object.Children().size(); ++i) SetActiveRecursively(*object.Children()[i], state);
    if (!state) object.SetActive(false);
}

void AddChild(GameObject& parent, GameObject& child) {
    TransformExtensions::AttachTo(child, parent);
    // Comes after the attaching, which keeps the size in the world: under a parent of scale 2, a
    // child of size 1 would be left with a local scale of 0.5.
    child.SetLocalScale(Vector3(1));
    child.SetLayer(parent.Layer());
}

// Searches one child's whole subtree before the next child's, so the nearest match need not win:
// with A/B/x and C/x below the object, "x" gives A/B/x when A comes first. Null when nothing
// matches.
GameObject* GetChildByName(std::string_view name, const GameObject& object) {
    if (GameObject* found = object.FindChild(name)) return found;
    for (const auto& child : object.Children()) {
        if (GameObject* found = GetChildByName(name, *child)) return found;
    }
    return nullptr;
}

GameObject* CreateObjectFromPrefab(std::string_view prefabName) {
    const auto prefab = PelmorResourceHelper::LoadResource<ObjectTemplate>(prefabName);
    if (!prefab) {
        PelmorLog::Error(UtilitiesLogChannel, "WorldInfo::CreateObjectFromPrefab() - Could not load prefab: {0}!",
                         prefabName);
        return nullptr;
    }
    // Only a std::runtime_error becomes a null result; other exceptions reach the caller.
    try {
        GameObject& object = prefab->Instantiate();
        object.SetName("_" + std::string(prefabName));
        return &object;
    } catch (const std::runtime_error&) {
        PelmorLog::Error(UtilitiesLogChannel,
                         "WorldInfo::CreateObjectFromPrefab() - Could not instantiate prefab: {0}!", prefabName);
        return nullptr;
    }
}

void Detail::ReportMissingComponent(std::string_view prefabName) {
    PelmorLog::Error(UtilitiesLogChannel,
                     "WorldInfo::CreateObjectFromPrefab() - Could not find component in prefab: {0}!", prefabName);
}

}  // namespace GameObjectHelper
