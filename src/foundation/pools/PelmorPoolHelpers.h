#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/scene/GameObject.h"

enum class ChangeActiveState { NoChange = 0, SetActive = 1, SetInactive = 2 };

namespace PelmorGameObjectPoolDefaults {
inline constexpr int DefaultInitialPoolSize = 5;
inline constexpr int DefaultPoolMaxSize = 0;
inline constexpr std::string_view DefaultPoolsTopParentName = "PelmorPoolsParent";
}  // namespace PelmorGameObjectPoolDefaults

/// A pool's hold on a scene object. It keeps its identity when the object is destroyed from outside, so it neither
/// moves within a hash set nor passes for a later object at the same address.
class PooledInstance {
public:
    struct Hash {
        size_t operator()(const PooledInstance& instance) const { return std::hash<const void*>()(instance._Identity); }
    };

    explicit PooledInstance(GameObject& object) : _Object(&object), _Identity(object.Lifeline().get()) {}

    GameObject* Get() const { return _Object; }
    bool operator==(const PooledInstance& other) const { return _Identity == other._Identity; }

private:
    Ref<GameObject> _Object;
    const void* _Identity;
};

using PooledList = std::vector<PooledInstance>;
using PooledHashSet = std::unordered_set<PooledInstance, PooledInstance::Hash>;

namespace PelmorPoolShared {

/// The object that holds every pool without a parent of its own, made on first use.
GameObject& PoolsTopParent();

}  // namespace PelmorPoolShared

namespace PelmorPoolHelpers {

inline constexpr std::string_view LogChannel = "PelmorGameObjectPool";

/// With `shrink`, room beyond the minimum and the present elements is given back.
void AllocListAndSetMinCapacity(PooledList& list, int minimum, bool shrink);
/// Creates the set when there is none.
void AllocHashSet(std::optional<PooledHashSet>& set);
void DestroyListContentsAndClearList(PooledList& list, bool keepMemory);
void DestroyHashSetContentsAndClearHashSet(PooledHashSet& set);
void SetActiveStateOnGameObject(GameObject* object, ChangeActiveState state);

}  // namespace PelmorPoolHelpers
