/*
 * Fills the pools that boats, pirates, cyclones, cannonballs and spawn warnings are drawn from,
 * and returns objects from play. CreateSpawnPools must run before anything can spawn. A spawned
 * object is then a pointer in a list such as _Boats, and despawning switches it off and resets it.
 * The single-object methods leave the list alone, so their caller erases the pointer, while
 * DespawnAll empties the lists itself.
 */
#include "game/objects/Boat.h"
#include "game/objects/CannonBall.h"
#include "game/objects/Cyclone.h"
#include "game/objects/Monster.h"
#include "game/objects/SpawnWarning.h"
#include "game/sim/GamePool.h"
#include "game/sim/GameSimMode.h"

namespace {

template <class T>
bool Holds(const Asset<ObjectTemplate>& prefab) {
    return prefab && prefab->Prototype().GetComponent<T>();
}

template <class T>
std::vector<T*> CreateHazardPool(const Asset<ObjectTemplate>& prefab, size_t size, std::string_view kind) {
    if (Holds<T>(prefab)) return GamePool::Create<T>(prefab, size, kind);
    PelmorAssert::Resource(CompositeFormat("{0} prefab does not contain {0} component", kind),
                           PelmorAssert::Type::Once);
    return {};
}

template <class T>
std::vector<std::vector<T*>> CreateHazardPools(const std::vector<Asset<ObjectTemplate>>& prefabs, size_t size,
                                               std::string_view kind) {
    // The outer list keeps one entry per prefab. A prefab that lacks the component leaves an empty
    // pool at its own index, so the others do not shift.
    std::vector<std::vector<T*>> pools = GamePool::CreateMulti<T>(prefabs.size());
    for (size_t i = 0; i < prefabs.size(); ++i) pools[i] = CreateHazardPool<T>(prefabs[i], size, kind);
    return pools;
}

std::vector<Boat*> CreateBoatPool(const BoatStyle& style, size_t type, size_t size) {
    // A type beyond the end of the style's list becomes a null prefab and takes the same failure
    // path as a wrong one.
    const Asset<ObjectTemplate> prefab = type < style.BoatPrefabs.size() ? style.BoatPrefabs[type] : nullptr;
    if (Holds<Boat>(prefab)) return GamePool::Create<Boat>(prefab, size, "Boat");
    PelmorAssert::Resource(CompositeFormat("Prefab {0} does not contain Boat", prefab ? prefab->Name() : "null"));
    PelmorAssert::Resource(prefab != nullptr, CompositeFormat("Boat prefab {0} is null", type));
    return {};
}

void Despawn(SceneObject& object) {
    object.Object().SetActive(false);
    object.Reset();
}

template <class T>
void DespawnEach(std::vector<T*>& objects) {
    for (; !objects.empty(); objects.pop_back()) Despawn(*objects.back());
}

}  // namespace

void GameSimMode::CreateSpawnPools() {
    _SpawnWarnings = GamePool::Create<::SpawnWarning>(_GameAssets.SpawnAlert, PoolSizeSpawnWarnings, "SpawnWarning");
    // The position in this array is the boat type, in the same order as the limits in
    // DrawBoatType.
    constexpr std::array boatPoolSizes{PoolSizeSmallBoats, PoolSizeMediumBoats, PoolSizeLargeBoats};
    for (size_t type = 0; type < MaxBoatTypes; ++type) {
        _BoatPool[type] = CreateBoatPool(_GameAssets.BoatStyles, type, boatPoolSizes[type]);
    }
    _CyclonePool = CreateHazardPools<Cyclone>(_GameAssets.CyclonePrefabs, PoolSizeCyclones, "Cyclone");
    _CannonballPool = CreateHazardPool<CannonBall>(_GameAssets.CannonballPrefab, PoolSizeCannonballs, "CannonBall");
    _PiratePool = CreateHazardPools<Pirate>(_GameAssets.PiratePrefabs, PoolSizePirates, "Pirate");

    // Room for every pool member at once, so that a spawn in mid-game does not reallocate the
    // list.
    _Boats.reserve(PoolSizeSmallBoats + PoolSizeMediumBoats + PoolSizeLargeBoats);
    _Cyclones.reserve(_CyclonePool.size() * PoolSizeCyclones);
    _CannonBalls.reserve(PoolSizeCannonballs);
    _Pirates.reserve(_PiratePool.size() * PoolSizePirates);
}

void GameSimMode::DespawnBoat(Boat& boat) {
    // The touch is read before Despawn resets the boat.
    if (boat.TouchId() != SceneObject::NoTouch) _State.IsUserCreatingAPath = false;
    Despawn(boat);
}

void GameSimMode::DespawnPirate(Pirate& pirate) {
    ReleaseBoatsHeldBy(pirate);
    Despawn(pirate);
}

void GameSimMode::DespawnCyclone(Cyclone& cyclone) { Despawn(cyclone); }
void GameSimMode::DespawnMonster(Monster& monster) { Despawn(monster); }
void GameSimMode::DespawnCannonball(CannonBall& ball) { Despawn(ball); }

void GameSimMode::DespawnAll() {
    // Must come before the lists are emptied, because it reaches the held boats through _Boats.
    CancelTouches();
    // These would otherwise go on pointing at objects that have left play.
    _BoatCollision1 = _BoatCollision2 = nullptr;
    _PirateCollision = nullptr;
    DespawnEach(_Boats);
    DespawnEach(_Cyclones);
    DespawnEach(_Pirates);
    DespawnEach(_Monsters);
    DespawnEach(_CannonBalls);
    for (::SpawnWarning* warning : _SpawnWarnings) warning->Hide();
}
