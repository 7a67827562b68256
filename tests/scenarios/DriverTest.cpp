#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>
#include <sys/wait.h>

#include "drive/DriveState.h"
#include "engine/records/RecordJson.h"
#include "support/DeviceTest.h"
#include "support/LoopbackServer.h"

namespace {

/// Runs the built program, as a developer's shell would.
class DriverTest : public DeviceTest {
protected:
    struct Outcome {
        int Status;
        std::string Output, Errors;
    };

    Outcome Shell(std::string_view command) {
        WriteTestFile(Folder.Path() + "/command", command);
        const std::string line =
            fmt::format("cd '{}' && DRIVE='{}' bash command >out 2>err", Folder.Path(), TIDELINE_DRIVE);
        const int status = std::system(line.c_str());
        return {WEXITSTATUS(status), ReadTestFile(Folder.Path() + "/out"), ReadTestFile(Folder.Path() + "/err")};
    }

    Outcome Run(std::string_view script, std::string_view options = "") {
        WriteTestFile(Folder.Path() + "/script", script);
        return Shell(fmt::format(R"("$DRIVE" {} <script)", options));
    }
};

TEST_F(DriverTest, PrintsOneLineForEachStateAndNothingElse) {
    const Outcome outcome =
        Run("# A comment\n\nstate\n  until MainMenu\r\nstate\ntap Play\nuntil GameSim 5\nautoplay on\nframes 400\n"
            "screenshot my harbour.png\nstate",
            "--size 360x640 --data-dir saves --offline");
    EXPECT_EQ(outcome.Status, 0);
    EXPECT_EQ(outcome.Errors, "");
    ASSERT_EQ(std::ranges::count(outcome.Output, '\n'), 3);
    EXPECT_NE(outcome.Output.find(R"("screen":"MainMenu","state":"Ready","level":1,)"), std::string::npos);

    const auto state = RecordJson::Read<DriveState>(outcome.Output.substr(outcome.Output.rfind(R"({"frame")")));
    EXPECT_EQ(state.Buttons, (std::vector<std::string>{"Speed", "Pause"}));
    EXPECT_TRUE(state.Boats.at(0).ToDock);
    for (const DriveState::Dock& dock : state.Docks) EXPECT_TRUE((Rect{{0, 0}, {360, 640}}.Contains(dock.Point())));
    EXPECT_TRUE(ReadTestFile(Folder.Path() + "/my harbour.png").starts_with("\x89PNG"));
    EXPECT_NE(ReadTestFile(Folder.Path() + "/saves/Data/Player.data"), "");
}

TEST_F(DriverTest, ACommandThatFailsSaysWhyAndWhere) {
    const std::pair<const char*, const char*> cases[] = {
        {"sail", "line 1: there is no command 'sail'"},
        {"frames -1", "line 1: expected 'frames N'"},
        {"\n# Two\nframes 1 2", "line 3: expected 'frames N'"},
        {"down 1 nan", "line 1: expected 'down X Y'"},
        {"autoplay", "line 1: expected 'autoplay on|off'"},
        {"network off\nads AdMob HasNoAd\nads Unknown None", "line 3: expected 'ads NETWORK FAULT'"},
        {"move 1 2", "line 1: the finger is not down"},
        {"down 1 2\ndown 1 2", "line 2: the finger is already down"},
        {"until Pause 1", "line 1: the screen is still MainMenu after 1 s, not Pause"},
        {"until MainMenu\ntap Pause", "line 2: there is no button Pause to press, only [Play, "},
        {"screenshot no/such/folder.png", "line 1: "},
    };
    for (const auto& [script, complaint] : cases) {
        const Outcome outcome = Run(std::string(script) + "\nstate\n");
        EXPECT_EQ(outcome.Status, 1) << script;
        EXPECT_EQ(outcome.Output, "") << script;
        EXPECT_TRUE(outcome.Errors.starts_with(std::string("tideline-drive: ") + complaint)) << outcome.Errors;
    }
}

TEST_F(DriverTest, AnswersOptionsWithoutRunning) {
    EXPECT_TRUE(Run("sail", "--help").Output.starts_with("Usage: tideline-drive"));
    const Outcome outcome = Run("state", "--seed x");
    EXPECT_EQ(outcome.Status, 1);
    EXPECT_EQ(outcome.Output, "");
    EXPECT_EQ(std::ranges::count(outcome.Errors, '\n'), 1);
}

TEST_F(DriverTest, AnswersEachCommandBeforeTheInputEnds) {
    const Outcome outcome =
        Shell(R"(coproc "$DRIVE"; echo state >&${COPROC[1]}; read -t 100 line <&${COPROC[0]}; echo $line)");
    EXPECT_TRUE(outcome.Output.starts_with(R"({"frame":0,)")) << outcome.Output;
}

TEST_F(DriverTest, LeavesNothingBehindWhenItsReaderGoesAway) {
    const Outcome outcome =
        Shell(R"(mkdir tmp; yes state | TMPDIR=tmp "$DRIVE" | true; echo ${PIPESTATUS[1]}; ls tmp)");
    EXPECT_EQ(outcome.Output, "1\n");
    EXPECT_NE(outcome.Errors.find("the state cannot be written"), std::string::npos) << outcome.Errors;
}

TEST_F(DriverTest, AServerGetsItsRealTimeAndTheResultRepeats) {
    const LoopbackServer server(LoopbackServer::Answer::Reply(R"({"Game_LID": "2"})"));
    const char* const script = "until MainMenu\ntap Play\nframes 500\nstate\n";
    const Outcome first = Run(script, "--seed 3 --config " + server.Url());
    EXPECT_EQ(RecordJson::Read<DriveState>(first.Output).Level, 2);
    EXPECT_EQ(Run(script, "--seed 3 --config " + server.Url()).Output, first.Output);
}

}  // namespace
