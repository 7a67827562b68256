#include "app/assets/AssetManager.h"
#include "engine/records/RecordJson.h"
#include "engine/resources/Scenes.h"
#include "game/levels/GameState.h"
#include "game/levels/LevelManager.h"
#include "game/settings/GameSettings.h"
#include "support/EngineTest.h"

namespace {

class LevelManagerTest : public EngineTest {
protected:
    LevelManagerTest() {
        for (const char* scene : {"Boot", "Levels/Bay"})
            WriteContent("scenes/" + std::string(scene) + ".json", R"({"Objects": [{}]})");
        WriteContent("resources/Bay.json",
                     R"({"MaxPirates": 2, "Unknown": 1, "Settings": {"Pacing": [{"MaxCargo": 9}]}})");
        WriteContent("resources/Cove.json", R"({"MaxPirates": "two"})");
        Scenes::Load("Boot");
        Scenes::Loaded().Add([this](const Scene&) { ++Notices; });
        Levels.Initialize();
        Levels.SetManifest(R"({"Levels": [
            {"UID": 1, "Scene": "Levels/Bay", "LevelSettings": "Bay"},
            {"UID": 1, "Scene": "Levels/Twin"},
            {"UID": 2, "Scene": "Levels/Cove", "LevelSettings": "Cove", "Show": false},
            {"UID": 3, "LevelSettings": "Lost"}]})");
    }

    LevelManager Levels;
    int Notices = 0;
};

TEST_F(LevelManagerTest, LoadsASceneOnceAndAgainAfterItsUnloading) {
    Levels.Manifest().Levels.clear();
    for (int round = 1; round <= 2; ++round) {
        for (int request = 0; request < round; ++request) EXPECT_TRUE(Levels.LoadLevel(1));
        EXPECT_FALSE(Levels.IsLoaded(1));
        RunFrames();
        EXPECT_TRUE(Levels.IsLoaded(1));
        Levels.LoadLevel(1);
        Levels.UnloadLevel(1);
        RunFrames();
        EXPECT_FALSE(Levels.IsLoaded(1));
        EXPECT_EQ(Notices, round);
    }
    EXPECT_EQ(Hardware.Log.Errors(), std::vector<std::string>());
}

TEST_F(LevelManagerTest, ASceneThatFailedCanBeTriedAgain) {
    Levels.LoadLevel(2);
    RunFrames();
    EXPECT_TRUE(Logged("Failed to load scene.  Cove"));
    EXPECT_FALSE(Levels.IsLoaded(2));

    WriteContent("scenes/Levels/Cove.json", R"({"Objects": [{}]})");
    Levels.LoadLevel(2);
    RunFrames();
    EXPECT_TRUE(Levels.IsLoaded(2));
}

TEST_F(LevelManagerTest, UnknownLevelsAndManifestsAreAssertions) {
    EXPECT_FALSE(Levels.LoadLevel(7) || Levels.IsLoaded(7) || Levels.LoadSettingsAsync(7, {}) ||
                 Levels.LoadSettings(7));
    EXPECT_EQ(Hardware.Log.Count("Missing Level Info! 7"), 4);

    Levels.LoadLevel(1);
    Levels.SetManifest(R"({"Levels": [)");
    RunFrames();
    EXPECT_TRUE(Logged("Level Manifest NOT valid Levels/LevelManifest"));
    EXPECT_EQ(Levels.GetLevelInfo(1), nullptr);
}

TEST_F(LevelManagerTest, ReadsSettingsAndSaysWhatIsWrongWithThem) {
    AssetManager::Initialize();
    std::vector<std::optional<GameStateSim>> parsed;
    for (const int uid : {1, 2, 3}) {
        Levels.LoadSettingsAsync(uid, [&](const Asset<Resource>& loaded) {
            parsed.push_back(LevelManager::ParseSettings(AssetCast<TextAsset>(loaded)));
        });
    }
    RunFrames(2);
    ASSERT_EQ(parsed.size(), 3u);
    ASSERT_TRUE(parsed[0] && !parsed[1] && !parsed[2]);
    EXPECT_EQ(parsed[0]->MaxPirates, 2);
    EXPECT_EQ(parsed[0]->StressThreshold, 0);
    EXPECT_EQ(parsed[0]->Settings.Pacing.at(0).MaxCargo, 9);

    EXPECT_TRUE(Levels.LoadSettings(1) && !Levels.LoadSettings(2) && !Levels.LoadSettings(3));
    for (const char* line :
         {"Settings NOT valid Cove", "MaxPirates", "Level Manifest NOT valid Cove", "Missing Level Settings! Lost"}) {
        EXPECT_TRUE(Logged(line)) << line;
    }
}

using GameRecordsTest = EngineTest;

/// Changes the field of that number, counting only those that are a single number.
struct ChangeNumber {
    template <class T>
    void operator()(std::string_view name, T& value) {
        if constexpr (std::is_same_v<T, float>) {
            if (Skip-- != 0) return;
            value += 1;
            Changed = name;
        }
    }

    int Skip;
    std::string_view Changed;
};

TEST_F(GameRecordsTest, SettingsEqualTheirCopyUntilAnythingButTheContinuesDiffers) {
    const auto original = RecordJson::Read<GameSettings>(
        R"({"BoatSettings": [{"MaxSpeed": 3}], "CameraSettings": {"Settings": [{"ID": 4, "Rotation": [70, 0, 0]}]}})");
    const std::pair<const char*, bool> cases[] = {
        {"{}", true},
        {R"({"_ContinuesAllowed": 5})", true},
        {R"({"CameraSettings": {"Settings": [{"ID": 4, "Rotation": [70, 0, 0.000001]}]}})", true},
        {R"({"CameraSettings": {"Settings": [{"ID": 4, "Rotation": [70, 0, 0]}, {}]}})", false},
        {R"({"BoatSettings": [{"MaxSpeed": 3, "CycloneAngularResistance": 1}]})", false},
        {R"({"CargoColors": ["#F00", "#F00", "#F00", "#F00"]})", false},
        {R"({"BadPathColor": "#F00"})", false},
    };
    for (const auto& [change, isEqual] : cases) {
        GameSettings copy = GameSettings::Copy(original).value();
        RecordJson::Overwrite(change, copy);
        EXPECT_EQ(GameSettings::Equal(original, copy), isEqual) << change;
    }
    for (int number = 0;; ++number) {
        GameSettings copy = original;
        ChangeNumber change{number};
        copy.Fields(change);
        if (change.Changed.empty()) break;
        EXPECT_FALSE(GameSettings::Equal(original, copy)) << change.Changed;
    }

    GameSettings fiveColors;
    fiveColors.CargoColors.resize(5);
    EXPECT_FALSE(GameSettings::Equal(fiveColors, fiveColors));
}

TEST_F(GameRecordsTest, AGameStateSurvivesBothKindsOfCopy) {
    const GameStateSim state = GameStateSim::Deserialize(
        R"({"SceneFileName": "Bay", "TimeSinceGameStart": 1.5, "PacingState": 2, "StressLevel": 0.1, "IsPaused": true,
            "Settings": {"Pacing": [{"MinCargo": 3, "AllowMultiCargoBoats": true}]}})");
    GameStateSim copy;
    GameStateSim::Copy(state, copy);
    EXPECT_EQ(copy.FormatData(), "Time: 1.5\nPacing Time: 0\nStress\nLevel: 0.1\n");
    EXPECT_EQ(LevelSettings::Deserialize(LevelSettings::Serialize(copy.Settings)).Pacing.at(0).MinCargo, 3);
    EXPECT_EQ(GameStateSim::Serialize(GameStateSim::BinaryCopy(state).value()), GameStateSim::Serialize(state));
}

TEST_F(GameRecordsTest, TheBinarySaveReplacesTheWholeFile) {
    EXPECT_FALSE(GameState::Load("Slot"));
    EXPECT_TRUE(Logged("No Save File"));
    WriteTestFile(DataPath("Slot.save"), std::string(100'000, 'x'));
    EXPECT_FALSE(GameState::Load("Slot"));

    GameState state;
    state.ActiveMode = 1;
    state.Game.CargoDelivered = 17;
    ASSERT_TRUE(state.Save("Slot"));
    EXPECT_LT(ReadTestFile(DataPath("Slot.save")).size(), 100'000u);
    EXPECT_EQ(GameState::Load("Slot").value().Game.CargoDelivered, 17);

    EXPECT_FALSE(state.Save("Slot.save/Below"));
    EXPECT_EQ(Hardware.Log.Count("Failed to save game state."), 2);
}

}  // namespace
