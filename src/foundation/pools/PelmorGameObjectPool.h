#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/resources/ObjectTemplate.h"
#include "foundation/pools/PelmorPoolHelpers.h"

/// Scene objects made from one template, handed out and taken back instead of created and destroyed. An instance is
/// either idle, and inactive, or in use. Misuse is an assertion and a neutral result.
/// `InUse` is the container of the instances in use: see the two names below.
template <class InUse>
class PelmorGameObjectPool {
public:
    static constexpr bool UsesList = std::is_same_v<InUse, PooledList>;
    static constexpr std::string_view LogChannel =
        UsesList ? "PelmorGameObjectPoolList" : "PelmorGameObjectPoolHashSet";
    static constexpr int DefaultContainerCapacity = 20;
    static constexpr std::string_view DefaultPoolName = "Pool";

    /// An empty name keeps the present one.
    bool InitializeForPrefab(Asset<ObjectTemplate> prefab, std::string_view poolName, int initialSize, int maxSize,
                             GameObject* parent);
    bool InitializeFromInitialSettings() { return Initialize(); }
    /// Destroys every instance, in use or not, and the pool's own object.
    void CleanupInstancesAndResetPool();

    /// The instance that has been idle longest, else a new one; none when the pool is at its limit.
    GameObject* RequestFromPool(Vector3 position, Quaternion rotation, ChangeActiveState activeState);
    /// False for an object that is not in use.
    bool ReturnToPoolAndSetInactive(GameObject* instance);
    void ReturnAllInUseInstancesToPool();

    bool BelongsToPool(GameObject* object) const;
    void AppendSpawnCountToGameObjectName(GameObject* object) const;

    int NumReadyToUseInstances() const { return static_cast<int>(_ReadyToUseInstances.size()); }
    int NumInUseInstances() const { return static_cast<int>(_InUseInstances.size()); }
    int NumTotalPooledInstances() const { return NumReadyToUseInstances() + NumInUseInstances(); }
    bool IsInitialized() const { return _PooledPrefab != nullptr; }
    int PoolMaxSize() const { return _PoolMaxSize; }
    const Asset<ObjectTemplate>& PooledPrefab() const { return _PooledPrefab; }

    std::string PoolName{DefaultPoolName};
    Asset<ObjectTemplate> InitialPrefabToPool;
    int InitialPoolSize = PelmorGameObjectPoolDefaults::DefaultInitialPoolSize;
    Ref<GameObject> InitialParentForPool;
    int InitialPoolMaxSize = PelmorGameObjectPoolDefaults::DefaultPoolMaxSize;  ///< 0 or less is no limit.

    void Fields(auto& field) {
        field("PoolName", PoolName);
        field("InitialPrefabToPool", InitialPrefabToPool);
        field("InitialPoolSize", InitialPoolSize);
        field("InitialParentForPool", InitialParentForPool);
        field("InitialPoolMaxSize", InitialPoolMaxSize);
    }

private:
    bool Initialize();
    void ReserveContainers();
    bool CanTakeAnother() const { return _PoolMaxSize <= 0 || NumTotalPooledInstances() < _PoolMaxSize; }
    GameObject* Spawn(ChangeActiveState activeState);
    GameObject* TakeOldestIdle();
    void MakeIdle(GameObject& instance);
    typename InUse::const_iterator FindInUse(GameObject& object) const;
    /// Answers the condition, and asserts it with the pool's name in the text.
    bool Check(bool condition, std::string_view failureFormat) const;

    Asset<ObjectTemplate> _PooledPrefab;
    PooledList _ReadyToUseInstances;  ///< Oldest first.
    InUse _InUseInstances;
    Ref<GameObject> _PoolItemsParentTransform;
    int _TotalInstancesSpawnedCount = 0;
    int _PoolMaxSize = 0;
};

/// Takes all instances back in the order in which they went out.
using PelmorGameObjectPoolList = PelmorGameObjectPool<PooledList>;
/// Takes one instance back in constant time.
using PelmorGameObjectPoolHashSet = PelmorGameObjectPool<PooledHashSet>;

extern template class PelmorGameObjectPool<PooledList>;
extern template class PelmorGameObjectPool<PooledHashSet>;
