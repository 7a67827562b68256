#pragma once

#include <string>

#include "game/objects/Boat.h"
#include "game/sim/GameSimMode.h"
#include "scenarios/GameTest.h"

/// The whole game, offline, in a plain harbour where nothing spawns unless the test puts it there. The land is all that
/// lies west of x = -55, and an island from (20, -80) to (40, -60). On the western shore stand a dock for cargo 0 at
/// z = 50, one for cargo 1 at z = -50, and a cannon between them. Points are on the water, as (x, z).
class HarbourTest : public GameTest {
protected:
    HarbourTest();

    static constexpr std::string_view Calm = R"({"StressThreshold": 100})";

    /// Levels 1 to 3 are this harbour, and level 4 has the scene of 1 with the settings of 2. `objects` holds further
    /// roots of the scene, each followed by a comma.
    void WriteLevel(int uid, std::string_view settings = Calm, std::string_view objects = {});

    GameSimMode& Sim() const { return Game->Sim(); }
    GameStateSim& SimState() const { return Sim().GetGameState(); }
    Dock& FirstDock() const { return *Sim().Docks().at(0); }
    void Await(const auto& condition) { EXPECT_TRUE(Game->RunUntil(condition)); }
    void AwaitState(std::string_view name);

    /// Past its entry phase, with cargo of type 0.
    Boat& AddBoat(Vector2 position, Vector2 heading, int type = 0);
    Pirate& AddPirate(Vector2 position, Vector2 heading);
    /// It lies at the first dock, and has finished there.
    Boat& AddWaitingBoat();
    /// Two boats that will crash in the next frame.
    void StageCrash();

    void Press(Vector2 point);
    void DragTo(Vector2 point);
    /// Counts the sounds from here on that have this name.
    const int& CountSound(std::string name);

private:
    int _SoundCount = 0;
};
