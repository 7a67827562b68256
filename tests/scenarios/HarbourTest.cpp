/*
 * Writes a small harbour as content files and gives tests the means to fill it and touch it in
 * harbour coordinates. The constructor lays down the manifest and three levels, which a test may
 * overwrite before it launches the game. The Add functions spawn through the simulation and then
 * place the object again, exactly where the test wants it. They need a running game and answer
 * references to objects that the simulation holds.
 */
#include "scenarios/HarbourTest.h"

#include <fmt/core.h>

#include "foundation/helpers/PlaneExtensions.h"

using Vector2Extension::FromXZ;

namespace {

// Level 4 has no files of its own: it takes the scene of level 1 and the settings of level 2, so
// rewriting either changes it too.
constexpr std::string_view Manifest = R"({"Settings": "GameSettings", "Infinite": {"DefaultLevel": 1, "Manifest": {
    "Levels": [{"UID": 1, "Scene": "Test1", "LevelSettings": "Test1"},
               {"UID": 2, "Scene": "Test2", "LevelSettings": "Test2"},
               {"UID": 3, "Scene": "Test3", "LevelSettings": "Test3"},
               {"UID": 4, "Scene": "Test1", "LevelSettings": "Test2"}]}}})";

// The west coast is at x = -55, with a dock for cargo 0 at z = 50, one for cargo 1 at z = -50 and
// the battery between them.
constexpr std::string_view Harbour = R"(
    {"Template": "World/Land", "Components": {"Land": {"CollisionRegions": ["West", "Island"]}}, "Children": [
        {"Name": "West", "Components": {"Region2D": {
            "RegionVerts": [[-300, 0, -400], [-55, 0, -400], [-55, 0, 400], [-300, 0, 400]]}}},
        {"Name": "Island", "Components": {"Region2D": {
            "RegionVerts": [[20, 0, -80], [40, 0, -80], [40, 0, -60], [20, 0, -60]]}}}]},
    {"Components": {"Level": {}}, "Children": [
        {"Name": "env_water_water_a", "Template": "World/Water"},
        {"Template": "World/Dock", "Position": [-55, 0, 50], "Components": {"Dock": {"CargoTypes": [0]}}},
        {"Template": "World/Dock", "Position": [-55, 0, -50], "Components": {"Dock": {"CargoTypes": [1]}}},
        {"Template": "World/Battery", "Position": [-58, 0, 0]}]})";

}  // namespace

HarbourTest::HarbourTest() {
    Hardware.Facts.Reachability = NetworkReachability::NotReachable;
    WriteContent("resources/Config/manifest.json", Manifest);
    for (const int uid : {1, 2, 3}) WriteLevel(uid);
}

void HarbourTest::WriteLevel(int uid, std::string_view settings, std::string_view objects) {
    WriteContent(fmt::format("resources/Test{}.json", uid), settings);
    // No comma is added between the two parts, so extra objects must end in one.
    WriteContent(fmt::format("scenes/Test{}.json", uid), fmt::format(R"({{"Objects": [{} {}]}})", objects, Harbour));
}

void HarbourTest::AwaitState(std::string_view name) {
    Game->RunUntil([&] { return Sim().StateName() == name; });
    EXPECT_EQ(Sim().StateName(), name);
}

Boat& HarbourTest::AddBoat(Vector2 position, Vector2 heading, int type) {
    // The limit is raised to let this one boat in; copying the whole state back undoes that and
    // whatever else the spawn changed in it.
    const GameStateSim before = SimState();
    const size_t index = Sim().Boats().size();
    *std::array{&SimState().MaxSmallBoats, &SimState().MaxMediumBoats, &SimState().MaxLargeBoats}.at(type) = 99;
    Sim().SpawnBoat();
    SimState() = before;

    // A new boat goes to the end of the list. If none was spawned, at() throws here.
    Boat& boat = *Sim().Boats().at(index);
    boat.Spawn(FromXZ(position), FromXZ(Normalized(heading)) * boat.MaxVelocityTotal());
    boat.SetIsSpawning(false);
    return boat;
}

Pirate& HarbourTest::AddPirate(Vector2 position, Vector2 heading) {
    const size_t index = Sim().Pirates().size();
    Sim().SpawnPirate();
    Pirate& pirate = *Sim().Pirates().at(index);
    pirate.Spawn(FromXZ(position), FromXZ(Normalized(heading)) * pirate.MaxVelocityTotal());
    return pirate;
}

Boat& HarbourTest::AddWaitingBoat() {
    // No route is drawn: the boat starts 40 units off the first dock, heading for it, and docks by
    // itself.
    Boat& boat = AddBoat({-15, 50}, {-1, 0});
    Await([&] { return boat.IsDockFinishedUnloading(); });
    return boat;
}

void HarbourTest::StageCrash() {
    // Both are on one point, but the crash comes when the caller runs the next frames.
    AddBoat({40, 80}, {1, 0});
    AddBoat({40, 80}, {0, 1});
}

void HarbourTest::Press(Vector2 point) { Game->Down(PixelOf(FromXZ(point))); }

void HarbourTest::DragTo(Vector2 point) { Game->Move(PixelOf(FromXZ(point))); }

const int& HarbourTest::CountSound(std::string name) {
    // There is one counter and one handler, so a second call ends the first count and resets the
    // value its reference shows.
    _SoundCount = 0;
    Hardware.Audio.OnPlay = [this, name](const AudioClip& clip, float) { _SoundCount += clip.Name() == name; };
    return _SoundCount;
}
