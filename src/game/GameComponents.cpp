/*
 * Pairs the game's component types with the text names by which data refers to them, so it has to
 * run before such data is loaded. The names are plain strings: renaming a class doesn't change
 * them, but editing a string breaks data that still uses the old one.
 */
#include "game/GameComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/levels/Coast.h"
#include "game/objects/Boat.h"
#include "game/objects/Cannon.h"
#include "game/objects/CannonBall.h"
#include "game/objects/Cyclone.h"
#include "game/objects/Land.h"
#include "game/objects/Level.h"
#include "game/objects/Monster.h"
#include "game/objects/SpawnWarning.h"
#include "game/sim/GameSimMode.h"

void RegisterGameComponents() {
    ComponentRegistry::Add<Boat>("Boat");
    ComponentRegistry::Add<Cannon>("Cannon");
    ComponentRegistry::Add<CannonBall>("CannonBall");
    // Cargo, Dock, ModellingMesh, Pirate and Region2D are declared through headers included above
    // for other types.
    ComponentRegistry::Add<Cargo>("Cargo");
    ComponentRegistry::Add<Coast>("Coast");
    ComponentRegistry::Add<Cyclone>("Cyclone");
    ComponentRegistry::Add<Dock>("Dock");
    ComponentRegistry::Add<GameSimMode>("GameSimMode");
    ComponentRegistry::Add<Land>("Land");
    ComponentRegistry::Add<Level>("Level");
    ComponentRegistry::Add<ModellingMesh>("ModellingMesh");
    ComponentRegistry::Add<Monster>("Monster");
    ComponentRegistry::Add<Pirate>("Pirate");
    ComponentRegistry::Add<Region2D>("Region2D");
    ComponentRegistry::Add<SpawnWarning>("SpawnWarning");
}
