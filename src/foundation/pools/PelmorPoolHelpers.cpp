/*
 * Supplies what the object pools share: a common parent, room in their containers, the destruction
 * of what those hold, and a switch for an object's active state. Both destroying functions run one
 * template, which serves the list and the hash set alike.
 */
#include "foundation/pools/PelmorPoolHelpers.h"

#include <algorithm>

#include "engine/core/RunLocal.h"
#include "foundation/log/PelmorLog.h"

namespace {

RunLocal<Ref<GameObject>> _PoolsTopParent;

void DestroyAndClear(auto& instances) {
    for (const PooledInstance& instance : instances) {
        // An entry outlives an object that was destroyed elsewhere, and then gives null here.
        if (GameObject* object = instance.Get()) object->Destroy();
    }
    instances.clear();
}

}  // namespace

GameObject& PelmorPoolShared::PoolsTopParent() {
    if (!*_PoolsTopParent)
        *_PoolsTopParent = &GameObject::Create(std::string(PelmorGameObjectPoolDefaults::DefaultPoolsTopParentName));
    return **_PoolsTopParent;
}

namespace PelmorPoolHelpers {

void AllocListAndSetMinCapacity(PooledList& list, int minimum, bool shrink) {
    const auto capacity = static_cast<size_t>(std::max(minimum, 1));
    // Reserving never shrinks a vector, so spare room has to go first: with capacity 50, 8
    // elements and a minimum of 20, the list drops towards 8 and then grows to 20.
    if (shrink && list.capacity() > capacity) list.shrink_to_fit();
    list.reserve(capacity);
}

void AllocHashSet(std::optional<PooledHashSet>& set) {
    if (!set) set.emplace();
}

void DestroyListContentsAndClearList(PooledList& list, bool keepMemory) {
    DestroyAndClear(list);
    if (!keepMemory) list.shrink_to_fit();
}

void DestroyHashSetContentsAndClearHashSet(PooledHashSet& set) { DestroyAndClear(set); }

void SetActiveStateOnGameObject(GameObject* object, ChangeActiveState state) {
    if (!object) return;
    switch (state) {
        case ChangeActiveState::NoChange: return;
        case ChangeActiveState::SetActive: return object->SetActive(true);
        case ChangeActiveState::SetInactive: return object->SetActive(false);
    }
    // Only a number outside the enum, such as 3 cast to it, gets past the switch.
    PelmorLog::Error(LogChannel, "Unrecognized ChangeActiveState enum value:{0}", state);
}

}  // namespace PelmorPoolHelpers
