/*
 * Starts the whole game on simulated hardware, again and again, and judges it from outside by its
 * screens, log, exit code, analytics and the files it leaves. A test first sets up content, remote
 * configuration or saved data, since a start reads them, then boots or launches and drives the
 * game by taps, frames and system pauses. The data folder outlives a restart, so a later start in
 * the same test sees what an earlier one wrote. Tests that damage content several times restore
 * the shipped content between rounds.
 */
#include <filesystem>

#include "app/GlobalData.h"
#include "app/MainController.h"
#include "app/QualityManager.h"
#include "app/save/GamePreferences.h"
#include "app/save/GameSaveFile.h"
#include "engine/records/RecordJson.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Scenes.h"
#include "engine/scene/GameObject.h"
#include "game/sim/GameSimMode.h"
#include "scenarios/GameTest.h"
#include "support/AnalyticsFile.h"
#include "ui/screens/TL_UIManager.h"
#include "ui/screens/UI_Loading.h"
#include "ui/widgets/UI_ProgressWidget.h"

namespace {

class ShellTest : public GameTest {
protected:
    /// The content file with the first occurrence of a text replaced.
    void EditContent(const std::string& path, std::string_view from, std::string_view to) {
        // Reads the content as it stands now, so edits to one file add up. The text must occur in
        // it: otherwise find gives npos and replace throws std::out_of_range, which fails the test
        // instead of letting it run on unchanged content.
        std::string text = ReadTestFile(Hardware.Facts.ContentFolder + "/" + path);
        WriteContent(path, text.replace(text.find(from), from.size(), to));
    }

    // Looked up anew at each call, so that a test which boots repeatedly reaches the controller of
    // the present game. A game must have been started first.
    static MainController& Controller() { return *GlobalData::Singletons().TheGame; }
};

TEST_F(ShellTest, OnlyTheFirstStartWritesThePlayerAndThePreferences) {
    Boot();
    EXPECT_EQ(Hardware.Screen.TargetFrameRate, 60);
    EXPECT_FALSE(Hardware.Controls.MultiTouchEnabled());
    EXPECT_NE(ReadTestFile(DataPath("Data/Player.data")).find("<Player>"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(DataPath("Data/record.data")));

    // The removal succeeds only if the file existed, so this also proves that the first start
    // wrote the preferences. Player.data stays, which makes the next start a later one.
    ASSERT_TRUE(std::filesystem::remove(DataPath("Data/prefs.data")));
    Boot();
    EXPECT_FALSE(std::filesystem::exists(DataPath("Data/prefs.data")));
    EXPECT_EQ(Errors(), std::vector<std::string>());
}

TEST_F(ShellTest, AGameClosedInAnyFrameOfItsBootLeavesThePreferencesAsTheyWere) {
    // Written by hand, as the game would never write it.
    const std::string written = R"({"PlayerPrefs": [{"UniqueID": 1, "SoundEnabled": false}]})";
    Boot();
    WriteTestFile(DataPath("Data/prefs.data"), written);
    bool isBooted = false;
    // Every round starts afresh and runs one frame more than the last before it quits: 0, 1, 2 and
    // so on until the main menu is reached. The limit of 100 keeps a boot that never finishes from
    // looping forever.
    for (int frames = 0; frames < 100 && !isBooted; ++frames) {
        Launch();
        Game->RunFrames(frames);
        isBooted = Game->Screen() == "MainMenu";
        if (isBooted) {
            EXPECT_FALSE(GlobalData::Singletons().Preferences->SoundEnabled);
        }
        EXPECT_EQ(Game->Quit(), 0);
        // The comparison is of the raw text, so a rewrite with the same values but another layout
        // would show too.
        EXPECT_EQ(ReadTestFile(DataPath("Data/prefs.data")), written) << frames;
    }
    // Without this, a loop that ran into its limit would pass although the later frames of the
    // boot were never tried.
    EXPECT_TRUE(isBooted);
}

TEST_F(ShellTest, AStartClearsOnlyWhatKilledSavesOfTheGameLeft) {
    // No process has so high a number, and the first always runs.
    const std::pair<const char*, bool> files[] = {
        {"Data/record.data.2000000000.tmp", false}, {"Data/prefs.data.2000000000.tmp", false},
        {"Data/Player.data.1.tmp", true},           {"Data/prefs.data.2000000000", true},
        {"Data/Game.game.2000000000.tmp", true},    {"Data/budget.2023.tmp", true},
        {"Data/holiday-photos.3999999.tmp", true},  {"notes.2000000000.tmp", true}};
    for (const auto& [name, stays] : files) WriteTestFile(DataPath(name), "half");
    Boot();
    for (const auto& [name, stays] : files) EXPECT_EQ(std::filesystem::exists(DataPath(name)), stays) << name;
}

TEST_F(ShellTest, TheLoadingScreenCountsSixStages) {
    Launch();
    Game->RunUntilScreen("Loading");
    const auto& bar = *GlobalData::Singletons()
                           .UIMgr()
                           ->GetMenu<UI_Loading>("Loading")
                           ->Object()
                           .GetComponentInChildren<UI_ProgressWidget>();
    std::vector<float> sixths;
    // A value is noted only when it differs from the last one, so the list shows the order of the
    // stages and not how long they last. Sampling after every single frame matters, as a stage
    // skipped between two samples would be missing from the list.
    for (int frame = 0; frame < 60; ++frame, Game->RunFrames()) {
        if (sixths.empty() || sixths.back() != bar.Value() * 6) sixths.push_back(bar.Value() * 6);
    }
    EXPECT_EQ(sixths, (std::vector<float>{0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(ShellTest, RemoteConfigurationChoosesOnlyLevelsAndCamerasThatExist) {
    // The same text is given for both the level and the camera. "3" is valid for both and gives
    // level 3 and a pitch of 55; the others must fall back to level 1 and 65. "2x" shows that a
    // number with text behind it is not read as 2.
    const std::tuple<const char*, int, float> cases[] = {{"3", 3, 55}, {"77", 1, 65}, {"2x", 1, 65}, {"", 1, 65}};
    for (const auto& [text, level, pitch] : cases) {
        Configure({{"Game_LID", text}, {"Game_CP", text}});
        Boot();
        EXPECT_EQ(Controller().SelectedLevel(), level) << text;
        EXPECT_NEAR(Camera::Main()->Object().EulerAngles().x, pitch, 0.01f) << text;
    }
}

TEST_F(ShellTest, ARemoteLevelThatCannotBePlayedGivesWayToTheDefault) {
    RemoveContent("scenes/Harbours/FrostNarrows.json");
    Configure({{"Game_LID", "3"}});
    Boot();
    EXPECT_EQ(State().Level, 1);
    EXPECT_EQ(Hardware.Log.Count("Level 3 cannot be played: scenes/Harbours/FrostNarrows.json"), 1);
    // Playing until a delivery shows that the default level was really loaded, and not merely
    // named in the state.
    Play();
    DeliverCargo();
}

TEST_F(ShellTest, MinusOneIsNeverALevel) {
    Configure({{"Game_LID", "-1"}});
    Boot();
    EXPECT_EQ(State().Level, 1);

    const std::string manifest = "resources/Config/manifest.json";
    const std::tuple<const char*, const char*, const char*> faults[] = {
        {R"("UID": 2,)", R"("UID": -1,)", "at Infinite.Manifest.Levels[1].UID: -1 stands for no level"},
        {R"("DefaultLevel": 1,)", R"("DefaultLevel": -1,)", "the DefaultLevel, -1, stands for no level"}};
    for (const auto& [from, to, complaint] : faults) {
        EditContent(manifest, from, to);
        Launch();
        // A start that fails surfaces as a DriveError while frames are run, and the exit code 1
        // then tells it from an ordinary end.
        EXPECT_THROW(RunSeconds(2), DriveError);
        EXPECT_EQ(Game->Quit(), 1);
        EXPECT_TRUE(Logged("Tideline cannot run: " + manifest + ": " + complaint)) << complaint;

        // EditContent works on the present file, so without a return to the shipped manifest the
        // second round would contain both faults.
        RemoveContent(manifest);
        UseShippedContent();
    }
}

TEST_F(ShellTest, WithoutWhatItNeedsTheProgramNamesTheFileAndEnds) {
    struct Case {
        const char *File, *From, *To;  ///< Without a text to replace, the file is removed.
        const char* Complaint;
    };
    const char* const manifest = "resources/Config/manifest.json";
    const char* const settings = "resources/Settings/GameSettings.template.json";
    // Each complaint is only the beginning of what is expected after "Tideline cannot run: ". The
    // last two rows damage level 1, the default itself, so there is no level left to give way to
    // and the program ends, unlike with a damaged level 3.
    const Case cases[] = {
        {"scenes/Boot.json", nullptr, nullptr, "scenes/Boot.json"},
        {"scenes/Boot.json", R"("GameSimMode": {},)", "", "the boot object needs a GameSimMode"},
        {"scenes/Boot.json", R"("MainCamera":)", R"("SimMode": 0, "MainCamera":)", "the boot object needs"},
        {"scenes/Boot.json", "UI/Root", "World/Cargo", "the boot scene's UIRootTemplate"},
        {manifest, nullptr, nullptr, "resources/Config/manifest.json: there is no"},
        {manifest, "]", "", "resources/Config/manifest.json: "},
        {manifest, R"("DefaultLevel": 1)", R"("DefaultLevel": 9)", "resources/Config/manifest.json: the DefaultLevel"},
        {settings, nullptr, nullptr, "resources/Settings/GameSettings.template.json: it is missing"},
        {settings, "Sounds/Crash", "Sounds/Lost", "resources/Settings/GameSettings.template.json: it is missing"},
        {settings, R"("World/BoatSmall", )", "", "resources/Settings/GameSettings.template.json: BoatPrefabs"},
        {settings, "World/Pirate", "World/Cargo",
         "resources/Settings/GameSettings.template.json: one of PiratePrefabs"},
        {"scenes/Harbours/GullBay.json", nullptr, nullptr, "Level 1 cannot be played: scenes/Harbours/GullBay.json"},
        {"resources/Levels/GullBay.json", "{", "[", "Level 1 cannot be played: resources/Levels/GullBay"},
    };
    for (const Case& fault : cases) {
        SCOPED_TRACE(fault.Complaint);
        fault.From ? EditContent(fault.File, fault.From, fault.To) : RemoveContent(fault.File);
        // The count below must cover this round alone: two of the settings rows expect the very
        // same complaint, and the second would otherwise find it twice.
        Hardware.Log.Lines.clear();
        Launch();
        EXPECT_THROW(RunSeconds(2), DriveError);
        EXPECT_EQ(Game->Quit(), 1);
        EXPECT_EQ(Hardware.Log.Count(std::string("Tideline cannot run: ") + fault.Complaint), 1);
        EXPECT_FALSE(Logged("Unhandled exception"));

        RemoveContent(fault.File);
        UseShippedContent();
    }
}

TEST_F(ShellTest, ALevelThatFailsToLoadGivesWayToTheOneBefore) {
    // Three levels fail in three ways: a missing scene, level data that does not parse, and data
    // that parses but has a number for its cargo types.
    RemoveContent("scenes/Harbours/PalmAtoll.json");
    WriteContent("resources/Levels/FrostNarrows.json", "{");
    WriteContent("resources/Levels/CorsairCoast.json", R"({"CargoTypes": 9})");
    Boot();
    for (const std::string level : {"2", "3", "4"}) {
        Drive("tap Levels\nuntil LevelSelect\ntap Level" + level + "\nuntil Loading\nuntil MainMenu");
        EXPECT_TRUE(Logged("Level " + level + " cannot be played"));
        EXPECT_EQ(State().Level, 1);
        // A failed load must not leave its scene behind, which would make the number grow with
        // each attempt.
        EXPECT_EQ(Scenes::All().size(), 2u);
    }
    Play();
    DeliverCargo();
}

TEST_F(ShellTest, SystemPausesNestAndNeverResumeTheGame) {
    Play();
    // Two pauses against one resume leave the application paused, so the tap on Resume must have
    // no effect.
    Drive("app pause\napp pause\nuntil Pause\napp resume\ntap Resume\nframes 10");
    EXPECT_TRUE(Controller().IsAppPaused());
    Controller().ResumeGame();
    EXPECT_TRUE(Logged("Attempting to resume game while application is paused"));

    // The first resume settles the remaining pause and the second is one too many. It must not be
    // counted in advance against the pause that follows, and none of them may resume the game
    // itself: that takes the player's tap.
    Drive("app resume\napp resume\nframes 10\napp pause\napp resume\nframes 10");
    EXPECT_TRUE(State().Paused);
    Game->Tap("Resume");
    ReachScreen("GameSim");
    EXPECT_FALSE(State().Paused);

    std::vector<std::string> events = ReadAnalytics(Hardware.Facts.PersistentDataFolder);
    std::erase_if(events, [](const std::string& event) { return !event.starts_with("Application"); });
    const std::string pause = "ApplicationPause Cause=AppBkg", resume = "ApplicationResume Cause=AppBkg";
    // Seven system calls give five events: the second of two pauses in a row is not reported, and
    // of the three resumes before the next pause only two are.
    EXPECT_EQ(events, (std::vector{pause, resume, resume, pause, resume}));
}

TEST_F(ShellTest, ASystemPauseInAnyFrameOfTheWayIntoAGameIsHarmless) {
    // Leaves the game as it was found: where the interruption opened the pause screen, it is
    // closed again, while in menus and during loading there is nothing to close.
    const auto interrupt = [&] {
        Drive("app pause\nframes 1\napp resume");
        if (Game->Screen() == "Pause") Drive("tap Resume\nuntil GameSim");
    };
    Launch();
    for (int frame = 0; frame < 100 && Game->Screen() != "MainMenu"; ++frame) interrupt();

    // Moves the interruption from 0 to 5 frames after the tap on Play, then plays on until a boat
    // appears to show that the game still works.
    for (int delay = 0; delay < 6; ++delay) {
        Game->Tap("Play");
        Game->RunFrames(delay);
        interrupt();
        ReachScreen("GameSim");
        WaitForBoat();
        Game->Tap("Pause");
        ReachScreen("Pause");
        Game->Tap("Quit");
        ReachScreen("MainMenu");
    }
    EXPECT_EQ(Errors(), std::vector<std::string>());
}

TEST_F(ShellTest, GameCommandsDoNothingOutOfTheirTime) {
    Boot();
    Controller().Retry();
    Controller().Continue();
    Controller().Pause();
    EXPECT_FALSE(Controller().ChangeSpeed());
    // Gives a wrongly accepted command time to take effect before the state is checked.
    RunSeconds(1);
    EXPECT_EQ(State().Screen, "MainMenu");
    EXPECT_EQ(State().State, "Ready");

    Play();
    // After the crash the game is over but still on display, so speed and pause must be refused
    // here as well.
    CrashTwoBoats();
    EXPECT_FALSE(Controller().ChangeSpeed());
    Controller().Pause();
    EXPECT_FALSE(State().Paused);
    EXPECT_EQ(Errors(), std::vector<std::string>());
}

TEST_F(ShellTest, TheGameInProgressIsSavedAtQuitOnlyOnRequest) {
    using Option = GamePreferences::Option;
    // The round without saving comes first, while no earlier save can exist, and the file of the
    // second round remains to be read after the loop.
    for (const bool isWanted : {false, true}) {
        Boot();
        GlobalData::Singletons().Preferences->SetOption(Option::SaveInProgress, isWanted);
        Play();
        RunSeconds(2);
        EXPECT_EQ(Game->Quit(), 0);
        EXPECT_EQ(std::filesystem::exists(DataPath("Game.game")), isWanted);
    }
    const auto save = RecordJson::Read<GameSaveFile>(ReadTestFile(DataPath("Game.game")));
    EXPECT_EQ(save.LevelID, 1);
    EXPECT_NEAR(save.State.TimeSinceGameStart, 2, 0.1f);
}

TEST_F(ShellTest, TheScreenTurnsAsTheOptionsForMenusAndGamesAllow) {
    WriteTestFile(DataPath("Data/prefs.data"), R"({"PlayerPrefs": [{"UniqueID": 1, "Options": 36}]})");
    // A reference, so the checks after Boot and after Play each see the current setting.
    const DeviceScreen::Orientations& allowed = Hardware.Screen.AutoRotation;
    Boot();
    EXPECT_TRUE(allowed.Portrait && !allowed.LandscapeLeft && !allowed.LandscapeRight);
    Play();
    EXPECT_TRUE(!allowed.Portrait && allowed.LandscapeLeft && allowed.LandscapeRight);
}

TEST_F(ShellTest, TheQualityFollowsThePreferenceIntoEveryLevel) {
    // Finds the object at each call, because choosing a level replaces the scene it belongs to.
    const auto water = [] {
        return GameObject::Find("env_water_water_a")->GetComponent<MeshRenderer>()->Surface.SurfaceShader->Name();
    };
    Boot();
    EXPECT_EQ(water(), "WaterHigh");
    EXPECT_FALSE(GlobalData::Singletons().QualityMgr->ToggleQuality());
    ChooseLevel(2);
    EXPECT_EQ(water(), "WaterLow");
    EXPECT_EQ(Hardware.Screen.Shadows, ShadowQuality::Disabled);

    // Under another name the water cannot be found at the next load, which must be logged.
    GameObject::Find("env_water_water_a")->SetName("Sea");
    Scenes::Load("Boot");
    EXPECT_TRUE(Logged("Can't find water gameobject in scene"));
}

}  // namespace
