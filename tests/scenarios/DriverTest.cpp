/*
 * Runs the built driver program from bash and judges it by exit status, output, error text and the
 * files that it leaves. Run feeds a script of commands to its standard input, while Shell takes a
 * whole bash command for cases that need pipes, signals or limits. Commands run in the test's own
 * folder, so relative paths such as saves and tmp land there. Where the driver must be caught
 * alive, a coproc keeps its input open.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <fmt/core.h>
#include <sys/wait.h>

#include "drive/DriveState.h"
#include "engine/records/RecordJson.h"
#include "foundation/files/FolderLock.h"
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

    // Goes through a command file, so the text may hold quotes of its own without escaping. Output
    // and errors go to files in the same folder, which are read once bash has ended.
    Outcome Shell(std::string_view command) {
        WriteTestFile(Folder.Path() + "/command", command);
        const std::string line =
            fmt::format("cd '{}' && DRIVE='{}' bash command >out 2>err", Folder.Path(), TIDELINE_DRIVE);
        const int status = std::system(line.c_str());
        return {WEXITSTATUS(status), ReadTestFile(Folder.Path() + "/out"), ReadTestFile(Folder.Path() + "/err")};
    }

    // The options are pasted in unquoted, so they split into words and may even carry a
    // redirection of the output.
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

    // Cuts from the start of the last state line, since the output holds three of them and only
    // the last follows the autoplay.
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
        // The added state command would print a line, so empty output shows that the script
        // stopped at its first failure.
        const Outcome outcome = Run(std::string(script) + "\nstate\n");
        EXPECT_EQ(outcome.Status, 1) << script;
        EXPECT_EQ(outcome.Output, "") << script;
        EXPECT_TRUE(outcome.Errors.starts_with(std::string("tideline-drive: ") + complaint)) << outcome.Errors;
    }
}

TEST_F(DriverTest, AnswersOptionsWithoutRunning) {
    EXPECT_TRUE(Run("sail", "--help").Output.starts_with("Usage: tideline-drive"));
    // Writes to /dev/full fail with "No space left on device", so an answer that gets lost has to
    // end in status 1.
    const std::pair<const char*, const char*> failures[] = {
        {"--seed x", "--seed takes"},
        {"--help >/dev/full", "the answer cannot be written to standard output: No space left on device"},
        {"--version >/dev/full", "No space left on device"}};
    for (const auto& [options, complaint] : failures) {
        const Outcome outcome = Run("state", options);
        EXPECT_EQ(outcome.Status, 1) << options;
        EXPECT_EQ(outcome.Output, "") << options;
        EXPECT_PRED_FORMAT2(testing::IsSubstring, complaint, outcome.Errors);
        EXPECT_EQ(std::ranges::count(outcome.Errors, '\n'), 1) << outcome.Errors;
    }
}

TEST_F(DriverTest, PlaysAloneOnItsFolderEvenATemporaryOne) {
    const std::optional<FolderLock> first = FolderLock::Take(Folder.Path() + "/saves");
    ASSERT_TRUE(first);
    const Outcome held = Run("state", "--data-dir saves");
    EXPECT_EQ(held.Status, 1);
    EXPECT_EQ(held.Errors, "tideline-drive: the game is already running with saves\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder.Path() + "/saves"), {}), 1);

    // While the driver answers, the lock of its temporary folder is tried from outside.
    const Outcome temporary = Shell(R"(mkdir tmp; coproc TMPDIR=tmp "$DRIVE"; echo state >&${COPROC[1]};)"
                                    R"(read -t 100 line <&${COPROC[0]}; flock -n tmp/*/tideline.lock true; echo $?)");
    // flock -n gives 1 when another process holds the lock. The read before it waits for an
    // answer, so the driver has its folder by then.
    EXPECT_EQ(temporary.Output, "1\n") << temporary.Errors;
}

TEST_F(DriverTest, ASignalToEndItQuitsInTheOrdinaryWay) {
    // A shell's background job ignores SIGINT, and goes on ignoring it.
    for (const char* signal : {"TERM", "HUP"}) {
        // fmt turns the doubled braces into single ones for bash. The process id is copied first
        // because bash clears COPROC_PID when the coproc ends, and wait may come after that.
        const Outcome outcome = Shell(fmt::format(
            R"(rm -rf tmp; mkdir tmp; coproc TMPDIR=tmp "$DRIVE"; echo state >&${{COPROC[1]}};)"
            R"(read -t 100 line <&${{COPROC[0]}}; pid=$COPROC_PID; kill -{} $pid; wait $pid; echo $?; ls -A tmp)",
            signal));
        // A plain death by TERM would give 128 + 15 = 143. Nothing after the 0 means that ls found
        // the temporary folder gone.
        EXPECT_EQ(outcome.Output, "0\n") << signal << ": " << outcome.Errors;
    }
}

TEST_F(DriverTest, ALimitOnTheSizeOfFilesIsAFullDisk) {
    // The saves still fit under the limit, but no further line of the log does.
    std::string earlier;
    while (earlier.size() < 1000) earlier += "{\"event\":\"Earlier\"}\n";
    // Fifty lines of 20 bytes make 1000, and bash counts ulimit -f in blocks of 1024 bytes, so 24
    // bytes are left.
    WriteTestFile(Folder.Path() + "/saves/analytics.jsonl", earlier);
    WriteTestFile(Folder.Path() + "/script", "until MainMenu\ntap Play\nuntil GameSim\n");
    const Outcome limited = Shell(R"(ulimit -f 1; "$DRIVE" --data-dir saves <script)");
    EXPECT_EQ(limited.Status, 0) << limited.Errors;
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "Cannot write to saves/analytics.jsonl", limited.Errors);
    EXPECT_EQ(ReadTestFile(Folder.Path() + "/saves/analytics.jsonl"), earlier);
    EXPECT_NE(ReadTestFile(Folder.Path() + "/saves/Data/Player.data"), "");
}

TEST_F(DriverTest, AnswersEachCommandBeforeTheInputEnds) {
    // The coproc's input stays open while read waits, so an answer held back in a buffer would run
    // into the limit of 100 s.
    const Outcome outcome =
        Shell(R"(coproc "$DRIVE"; echo state >&${COPROC[1]}; read -t 100 line <&${COPROC[0]}; echo $line)");
    EXPECT_TRUE(outcome.Output.starts_with(R"({"frame":0,)")) << outcome.Output;
}

TEST_F(DriverTest, LeavesNothingBehindWhenItsReaderGoesAway) {
    // true ends without reading, so the driver's output pipe breaks. PIPESTATUS counts from 0,
    // which makes 1 the driver, and an empty tmp adds no line to the output.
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
    // The whole line is compared, so the time that the server takes must not show in any field of
    // the state.
    EXPECT_EQ(Run(script, "--seed 3 --config " + server.Url()).Output, first.Output);
}

}  // namespace
