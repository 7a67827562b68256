/*
 * Checks how a configuration from a file or a loopback server reaches the running game, and that a
 * bad one leaves the game playable. Apart from the last test, which follows the analytics events
 * of one whole game, the tests set Host.ConfigSource before the game boots. They then look at the
 * level, camera, labels, log and analytics file.
 */
#include <algorithm>

#include "engine/records/RecordNode.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/sim/GameSimMode.h"
#include "platform/config/PelmorShippedConfigManager.h"
#include "scenarios/GameTest.h"
#include "support/AnalyticsFile.h"
#include "support/LoopbackServer.h"

namespace {

using Texts = std::vector<std::string>;
using Answer = LoopbackServer::Answer;

// The value of AnalyticsManager is a string that itself holds JSON, hence the escaped quotes
// inside it.
constexpr std::string_view Changes = R"({"Game_LID": "2", "Game_CP": "2", "TL_UI_Pause_Title": "At anchor",
                                         "AnalyticsManager": "{\"events\": [\"SpeedUp\"]}"})";

class Configuration : public GameTest {
protected:
    static bool Shows(std::string_view text) {
        for (const GameObject* root : GameObject::Roots()) {
            for (const UI::Text* label : root->GetComponentsInChildren<UI::Text>()) {
                if (label->Value() == text) return true;
            }
        }
        return false;
    }

    /// The lines of the analytics file that start in one of these ways.
    Texts Recorded(const Texts& starts) const {
        Texts lines = ReadAnalytics(Hardware.Facts.PersistentDataFolder);
        std::erase_if(lines, [&](const std::string& line) {
            return std::ranges::none_of(starts, [&](const std::string& start) { return line.starts_with(start); });
        });
        return lines;
    }

    void ExpectTheChanges() {
        Play();
        EXPECT_EQ(State().Level, 2);
        EXPECT_NEAR(Camera::Main()->Object().EulerAngles().x, 75, 0.1f);
        Game->Tap("Speed");
        Game->Tap("Pause");
        ReachScreen("Pause");
        EXPECT_TRUE(Shows("At anchor"));
        // The configured event list names only SpeedUp, so the level start and the player's
        // record, which a game without this list writes, must not appear.
        EXPECT_EQ(Recorded({"Level", "Speed", "Player"}), Texts{"SpeedUp FastFwding="});
        EXPECT_EQ(Errors(), Texts());
    }
};

TEST_F(Configuration, AFileChangesLevelCameraTextsAndEvents) {
    Host.ConfigSource = Folder.Path() + "/config.json";
    WriteTestFile(Host.ConfigSource, Changes);
    ExpectTheChanges();
}

TEST_F(Configuration, AServerChangesLevelCameraTextsAndEvents) {
    const LoopbackServer server(Answer::Reply(Changes));
    Host.ConfigSource = server.Url();
    ExpectTheChanges();
}

TEST_F(Configuration, AFaultyServerGivesAWarningAndTheMainMenu) {
    const auto expectWarning = [&](const std::string& url) {
        // Cleared so that only a warning from this boot can satisfy the check below.
        Hardware.Log.Lines.clear();
        Host.ConfigSource = url;
        Boot();
        EXPECT_EQ(State().Level, 1);
        EXPECT_TRUE(Logged(url + " is not used: "));
    };
    expectWarning(LoopbackServer::RefusingUrl());
    // Still valid JSON, since only blanks follow, so its size of over 1 MiB is the one thing to
    // refuse.
    const std::string huge = std::string(Changes) + std::string(1 << 20, ' ');
    // Cutting at 40 characters stops inside the name of the third key, so that reply arrives whole
    // but does not parse as JSON.
    for (const Answer& answer : {Answer::Never(), Answer::CutOff(Changes), Answer::Reply(Changes.substr(0, 40)),
                                 Answer::Reply(huge), Answer::Reply("[1]"), Answer::Reply(Changes, 500)}) {
        SCOPED_TRACE(answer.Bytes.substr(0, 100));
        // The temporary server lives until the end of this statement, so it is there for the whole
        // boot inside expectWarning.
        expectWarning(LoopbackServer(answer).Url());
    }
}

TEST_F(Configuration, MistypedValuesLeaveAPlayableGame) {
    const auto defaults =
        RecordNode::Parse(ReadTestFile(Hardware.Facts.StreamingAssetsFolder() + "/RemoteConfig/defaults.json"));
    for (const char* value : {"7", "null", "{}", R"("nonsense")", R"("[1]")", R"("{\"a\":")"}) {
        SCOPED_TRACE(value);
        std::string reply;
        // Gives every default key the same odd value: with keys A and B and the value 7 the file
        // reads {"A":7,"B":7}, the last brace being added on writing.
        for (const std::string& key : defaults.Keys()) reply += (reply.empty() ? "{\"" : ",\"") + key + "\":" + value;
        Host.ConfigSource = Folder.Path() + "/config.json";
        WriteTestFile(Host.ConfigSource, reply + "}");
        Boot();
        Play();
        EXPECT_FALSE(Logged("Unhandled exception"));
    }
}

TEST_F(Configuration, TheShippedPackAndTheExampleAreSound) {
    Host.ConfigSource = TIDELINE_TESTS_FOLDER "/../docs/example-config.json";
    Boot();
    EXPECT_EQ(State().Level, 2);
    EXPECT_FALSE(Logged("[RemoteConfig]-ERR"));
    EXPECT_NE(PelmorShippedConfigManager::LoadConfigFile("README.txt"), "");
}

TEST_F(Configuration, APlayedGameLeavesItsEvents) {
    Play();
    Game->Tap("Speed");
    Game->NotifyPause(true);
    Game->NotifyPause(false);
    ReachScreen("Pause");
    Game->Tap("Resume");
    ReachScreen("GameSim");
    DeliverCargo();
    CrashTwoBoats();
    const std::string score = std::to_string(State().Score);
    ReachScreen("Continue");
    Game->Tap("Right");
    ASSERT_TRUE(Game->RunUntil([&] { return Game->Sim().IsRunning(); }));

    // Order counts here: the crash ends the fast speed before the continue screen shows, and
    // LevelEnd comes only after that screen.
    EXPECT_EQ(Recorded({"Level", "Speed", "Application", "Continue"}),
              (Texts{"LevelStart CurrentLvl=1", "SpeedUp FastFwding=", "ApplicationPause Cause=AppBkg",
                     "ApplicationResume Cause=AppBkg",
                     "SpeedNormal DecSpd=", "ContinueScreen Show=", "LevelEnd CurrentLvl=1 CargoDel=" + score}));
    EXPECT_EQ(Recorded({"PlayerInfo"}),
              (Texts{"PlayerInfo HighScore=0 GamesPlayed=0", "PlayerInfo HighScore=0 GamesPlayed=1"}));
    for (const char* start : {"VideoAdOpened", "VideoAdComplete", "screen MainMenu", "screen UI_Continue"}) {
        EXPECT_FALSE(Recorded({start}).empty()) << start;
    }
}

}  // namespace
