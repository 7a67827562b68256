/*
 * Keeps instances of one prefab for reuse, so that a request need not create an object while an
 * idle one is at hand. An instance moves between two containers: RequestFromPool takes it from the
 * idle list, or spawns it, and enters it as in use; returning it does the reverse. Initialize must
 * succeed before either works, and calling it again destroys the instances the pool still holds.
 * The in-use container is a list or a hash set, chosen by the template argument.
 */
#include "foundation/pools/PelmorGameObjectPool.h"

#include <algorithm>

#include "foundation/log/PelmorAssert.h"
#include "foundation/text/CompositeFormat.h"

using namespace PelmorPoolHelpers;

// Stores the settings and then initializes with them. An empty poolName keeps the name the pool
// already has, and a null parent puts the pool under the shared top parent.
template <class InUse>
bool PelmorGameObjectPool<InUse>::InitializeForPrefab(Asset<ObjectTemplate> prefab, std::string_view poolName,
                                                      int initialSize, int maxSize, GameObject* parent) {
    InitialPrefabToPool = std::move(prefab);
    if (!poolName.empty()) PoolName = poolName;
    InitialPoolSize = initialSize;
    InitialPoolMaxSize = maxSize;
    InitialParentForPool = parent;
    return Initialize();
}

template <class InUse>
bool PelmorGameObjectPool<InUse>::Initialize() {
    CleanupInstancesAndResetPool();
    ReserveContainers();
    if (PoolName.empty()) PoolName = DefaultPoolName;
    GameObject& parent = InitialParentForPool ? *InitialParentForPool : PelmorPoolShared::PoolsTopParent();
    _PoolItemsParentTransform = &GameObject::Create(PoolName, &parent);

    // Set after the cleanup above, which resets it to null.
    _PooledPrefab = InitialPrefabToPool;
    if (!Check(IsInitialized(), "No prefab to pool specified for pool:({0})")) return false;
    _PoolMaxSize = InitialPoolMaxSize;
    for (int i = 0; i < InitialPoolSize; ++i) {
        GameObject* instance = Spawn(ChangeActiveState::SetInactive);
        // A refused spawn ends the filling early, and the pool still counts as initialized with
        // fewer idle instances.
        if (!instance) break;
        _ReadyToUseInstances.emplace_back(*instance);
    }
    return true;
}

template <class InUse>
void PelmorGameObjectPool<InUse>::ReserveContainers() {
    // Reads the configured maximum, because _PoolMaxSize is still 0 at this point. A maximum of 20
    // with an initial size of 5 reserves 20; a maximum of 0 reserves the larger of 5 and the
    // default.
    const int capacity =
        InitialPoolMaxSize > 0 ? InitialPoolMaxSize : std::max(InitialPoolSize, DefaultContainerCapacity);
    AllocListAndSetMinCapacity(_ReadyToUseInstances, capacity, false);
    if constexpr (UsesList) AllocListAndSetMinCapacity(_InUseInstances, capacity, false);
}

// Instances in use are destroyed along with the idle ones, so pointers that callers still hold
// must not be used afterwards. The instances go before the parent they may hang under.
template <class InUse>
void PelmorGameObjectPool<InUse>::CleanupInstancesAndResetPool() {
    DestroyListContentsAndClearList(_ReadyToUseInstances, true);
    if constexpr (UsesList) {
        DestroyListContentsAndClearList(_InUseInstances, true);
    } else {
        DestroyHashSetContentsAndClearHashSet(_InUseInstances);
    }
    if (_PoolItemsParentTransform) _PoolItemsParentTransform->Destroy();
    _PoolItemsParentTransform = nullptr;
    _PooledPrefab = nullptr;
    _TotalInstancesSpawnedCount = 0;
    _PoolMaxSize = 0;
}

template <class InUse>
GameObject* PelmorGameObjectPool<InUse>::RequestFromPool(Vector3 position, Quaternion rotation,
                                                         ChangeActiveState activeState) {
    if (!Check(IsInitialized(), "Tried to RequestFromPool for uninitialized pool:({0})")) return nullptr;
    // A new instance keeps its active state for now, since activeState is applied below to new and
    // reused ones alike.
    GameObject* instance = _ReadyToUseInstances.empty() ? Spawn(ChangeActiveState::NoChange) : TakeOldestIdle();
    // Also null when the idle instance was destroyed meanwhile. Its entry is already gone from the
    // list, so the next request tries another.
    if (!instance) return nullptr;
    // Placed before its state changes, so that an object being activated is already where it
    // belongs.
    instance->SetPosition(position);
    instance->SetRotation(rotation);
    SetActiveStateOnGameObject(instance, activeState);
    // Inserting at the end suits both containers: a list appends, and a hash set takes the
    // position as a hint.
    _InUseInstances.insert(_InUseInstances.end(), PooledInstance(*instance));
    return instance;
}

template <class InUse>
bool PelmorGameObjectPool<InUse>::ReturnToPoolAndSetInactive(GameObject* instance) {
    if (!Check(IsInitialized(), "Tried to ReturnToPoolAndSetInactive for uninitialized pool:({0})")) return false;
    const auto found = instance ? FindInUse(*instance) : _InUseInstances.end();
    // Null, a foreign object and an instance returned twice all end here, which keeps an instance
    // from entering the idle list a second time.
    if (found == _InUseInstances.end()) return false;
    _InUseInstances.erase(found);
    MakeIdle(*instance);
    return true;
}

template <class InUse>
void PelmorGameObjectPool<InUse>::ReturnAllInUseInstancesToPool() {
    // Works on a copy with the container already cleared, so that whatever SetParent or SetActive
    // sets off cannot disturb the loop.
    const PooledList returning(_InUseInstances.begin(), _InUseInstances.end());
    _InUseInstances.clear();
    for (const PooledInstance& instance : returning) {
        // Instances destroyed while in use are skipped and leave the pool.
        if (GameObject* object = instance.Get()) MakeIdle(*object);
    }
}

template <class InUse>
bool PelmorGameObjectPool<InUse>::BelongsToPool(GameObject* object) const {
    if (!object) return false;
    const PooledList& idle = _ReadyToUseInstances;
    return FindInUse(*object) != _InUseInstances.end() ||
           std::find(idle.begin(), idle.end(), PooledInstance(*object)) != idle.end();
}

template <class InUse>
void PelmorGameObjectPool<InUse>::AppendSpawnCountToGameObjectName(GameObject* object) const {
    // Uses the running total, so the number is the instance's own just until the next spawn. The
    // pattern pads to three digits: with a total of 7, "Coin" becomes "Coin007".
    if (object) object->SetName(CompositeFormat("{0}{1:#000}", object->Name(), _TotalInstancesSpawnedCount));
}

template <class InUse>
GameObject* PelmorGameObjectPool<InUse>::Spawn(ChangeActiveState activeState) {
    if (!Check(IsInitialized(), "Unable to spawn new instance for pool:{0} no prefab to pool")) return nullptr;
    if (!CanTakeAnother()) return nullptr;
    GameObject& instance = _PooledPrefab->Instantiate(_PoolItemsParentTransform);
    ++_TotalInstancesSpawnedCount;
    SetActiveStateOnGameObject(&instance, activeState);
    return &instance;
}

template <class InUse>
GameObject* PelmorGameObjectPool<InUse>::TakeOldestIdle() {
    GameObject* instance = _ReadyToUseInstances.front().Get();
    // Removed from the front, while MakeIdle adds at the back, so the instance idle longest goes
    // first. It leaves the list even when it turns out to be null.
    _ReadyToUseInstances.erase(_ReadyToUseInstances.begin());
    Check(instance != nullptr,
          "Missing pooled object in pool:({0}). Tried to give an instance but it was null, likely it was destroyed "
          "after returning it to pool");
    return instance;
}

template <class InUse>
void PelmorGameObjectPool<InUse>::MakeIdle(GameObject& instance) {
    // Brought back under the pool's own parent, as the user of the instance may have moved it
    // elsewhere.
    instance.SetParent(_PoolItemsParentTransform);
    instance.SetActive(false);
    _ReadyToUseInstances.emplace_back(instance);
}

template <class InUse>
typename InUse::const_iterator PelmorGameObjectPool<InUse>::FindInUse(GameObject& object) const {
    // A list is searched from end to end, a hash set by lookup, so returning to a large list pool
    // costs more.
    if constexpr (UsesList) {
        return std::find(_InUseInstances.begin(), _InUseInstances.end(), PooledInstance(object));
    } else {
        return _InUseInstances.find(PooledInstance(object));
    }
}

// Hands the condition back, so that callers can report a failure and leave in one statement. The
// pool's name fills "{0}" in the message.
template <class InUse>
bool PelmorGameObjectPool<InUse>::Check(bool condition, std::string_view failureFormat) const {
    if (!condition) PelmorAssert::Code(CompositeFormat(failureFormat, PoolName));
    return condition;
}

// The member bodies are defined in this source file, so a pool with another container type needs
// its own line here to link.
template class PelmorGameObjectPool<PooledList>;
template class PelmorGameObjectPool<PooledHashSet>;
