/*
 * Follows a log line from its format string to Java: placeholders are filled in, the channel's
 * state decides whether it passes, tag and severity go in front, and long lines are cut into
 * pieces. LogTest defines the Java log class with recording methods, so Calls holds what crossed
 * over, and std::exchange empties it between rounds. Channel states persist from call to call, so
 * the order of writing, disabling and asking matters. CompositeFormat is checked without the
 * fixture.
 */
#include "engine/java/JavaRuntime.h"
#include "foundation/json/JSONValue.h"
#include "foundation/log/PelmorAssert.h"
#include "foundation/log/PelmorLog.h"
#include "host/LogStandIn.h"
#include "support/EngineTest.h"

namespace {

using enum PelmorLog::EnabledState;
using Lines = std::vector<std::string>;

/// Records what reaches the Java log class, as "method text".
class LogTest : public EngineTest {
protected:
    LogTest() {
        JavaObject& log = Running->Java().DefineClass("com.pelmor.pelmorutilities.PelmorAndroidLog");
        for (const std::string method : {"Log", "Warn", "Error", "SetTag"}) {
            // The method name is captured by value because the lambda outlives the loop variable.
            log.Define(method, [this, method](const std::string& text) { Calls.push_back(method + " " + text); });
        }
    }

    Lines Calls;
};

TEST(CompositeFormat, FillsInPlaceholders) {
    // Text put in for a placeholder is not scanned again: {{{0}}} with the argument "{0}" gives
    // {{0}}, the outer braces coming from the doubled ones. A negative width aligns to the left,
    // and D3 does not count the sign, so -7 becomes -007.
    const std::pair<std::string, std::string> cases[] = {
        {CompositeFormat("{1} {0} {1}", "a", 2), "2 a 2"},
        {CompositeFormat("{0} {1} {2} {3}", true, 0.1f, Enabled, 'c'), "True 0.1 Enabled c"},
        {CompositeFormat("{{{0}}}", "{0}"), "{{0}}"},
        {CompositeFormat("[{0,4}|{0,-4}]", 12), "[  12|12  ]"},
        {CompositeFormat("{0:F1} {1:N0} {2:D3} {3:X4}", 2.26, -1234567, -7, 255), "2.3 -1,234,567 -007 00FF"},
        {CompositeFormat("{0:#000} {1:#000} {2:0.0#} {3:0.##}", 7, 12345, 1.5, 20.0), "007 12345 1.5 20"}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(CompositeFormat, LeavesAFormatThatDoesNotFitAsItStands) {
    // One placeholder that cannot be filled leaves the entire text alone, so in "{0} {1}" even {0}
    // stays.
    for (const char* format : {"{0} {1}", "{0", "0}", "{}", "{x}", "{-1}", "{0:Q}", "{0,99999999}"}) {
        EXPECT_EQ(CompositeFormat(format, 1), format);
    }
    // Without arguments nothing is processed, and doubled braces stay doubled.
    EXPECT_EQ(CompositeFormat("{{0}}"), "{{0}}");
}

TEST_F(LogTest, ADisabledChannelPassesOnlyForcedLinesAndErrors) {
    const auto writeEveryKind = [] {
        PelmorLog::LogIf(true, "Ad", "a{0}", 1);
        PelmorLog::WarnIf(true, "Ad", "b");
        PelmorLog::ForceLog("Ad", "c");
        PelmorLog::ForceWarn("Ad", "d");
        PelmorLog::Error("Ad", "{0} {1}");
        PelmorLog::LogIf(false, "Ad", "never");
        PelmorLog::ErrorIf(false, "Ad", "never");
    };
    const Lines all{"Log [Ad]-    -a1", "Warn [Ad]-WARN-b", "Log [Ad]-    -c", "Warn [Ad]-WARN-d",
                    "Error [Ad]-ERR -{0} {1}"};
    writeEveryKind();
    EXPECT_EQ(std::exchange(Calls, {}), all);

    PelmorLog::EnabledAllChannels(Disabled);
    writeEveryKind();
    // Skips the first two expected lines, the plain log and the plain warning, which the disabled
    // channel swallows.
    EXPECT_EQ(Calls, Lines(all.begin() + 2, all.end()));
}

TEST_F(LogTest, WritingRegistersAChannelAndAskingForItsStateDoesNot) {
    // An unknown channel reports Disabled, and the question must not add it to the keys checked
    // below.
    EXPECT_EQ(PelmorLog::ChannelEnabledState("Asked"), Disabled);
    PelmorLog::Error("Written", "x");
    // Without a channel a plain line is dropped, while a forced one goes out under an empty tag;
    // neither registers a key.
    PelmorLog::Log(std::nullopt, "never");
    PelmorLog::ForceLog(std::nullopt, "y");
    EXPECT_EQ(PelmorLog::GetLogChannelKeys(), Lines{"Written"});
    EXPECT_EQ(Calls, (Lines{"Error [Written]-ERR -x", "Log []-    -y"}));

    PelmorLog::EnabledChannel("Written", EnabledStack);
    // EnabledStack appends a blank line and the call stack. The frames vary with the caller, so
    // just the beginning is compared.
    EXPECT_TRUE(PelmorLog::GetOSString("Written", "WARN", "z", {}).starts_with("[Written]-WARN-z\n\n  at "));
}

TEST_F(LogTest, LongLinesGoOutInPiecesOfWholeCharacters) {
    const std::string opening = "[]-    -";
    const auto repeat = [](std::string_view text, size_t count) {
        std::string repeated;
        while (count-- > 0) repeated += text;
        return repeated;
    };
    // A piece holds at most 1023 UTF-16 units, not bytes. The opening takes 8, so 1015 more fill
    // it, whether "a" or the two-byte "é". In the last case 1022 units are used and the ship needs
    // two, so it moves whole to the next piece.
    const Lines cases[] = {{opening + repeat("a", 1015)},
                           {opening + repeat("a", 1015), repeat("b", 1023), repeat("c", 454)},
                           {opening + repeat("é", 1015), "é"},
                           {opening + repeat("a", 1014), "🚢a"}};
    for (const Lines& pieces : cases) {
        std::string line;
        Lines expected;
        for (const std::string& piece : pieces) {
            line += piece;
            expected.push_back("Log " + piece);
        }
        // ForceLog puts the opening in front itself, so it is cut off here.
        PelmorLog::ForceLog("", line.substr(opening.size()));
        EXPECT_EQ(std::exchange(Calls, {}), expected);
    }
}

TEST_F(LogTest, LinesKeepTheirSeverityWithTheStandInAndWithoutAnyClass) {
    for (const bool hasClass : {true, false}) {
        // The restart drops the class that the constructor defined, so the log class exists
        // afterwards only if it is installed below.
        RestartEngine();
        Hardware.Log.Lines.clear();
        if (hasClass) InstallLogClass(Running->Java());
        PelmorLog::Log("A", "x");
        PelmorLog::Warn("A", "x");
        PelmorLog::Error("A", "x");
        std::vector<Severity> severities;
        for (const MemoryLog::Line& line : Hardware.Log.Lines) {
            // Lines about the class lookup share this log and are left out by their tag.
            if (line.Text.starts_with("[A]")) severities.push_back(line.Level);
        }
        EXPECT_EQ(severities, (std::vector{Severity::Info, Severity::Warning, Severity::Error}));

        PelmorLog::Android_SetTag("tag");
        EXPECT_EQ(Logged("SetTag: LogClass not found!"), !hasClass);
        EXPECT_EQ(Logged("was NOT found!"), !hasClass);
        // Four calls share one lookup; a failed one is not repeated either.
        EXPECT_EQ(Hardware.Log.Count("Attempting to get log class"), 1);
    }
}

TEST_F(LogTest, TheChannelResourceReplacesEveryState) {
    PelmorLog::EnabledChannel("Old", Disabled);
    // Reading stops with an exception at "Bad", so the entries before it are kept and "Late" is
    // not reached. Names are case-sensitive: "enabled" does not enable UI.
    WriteContent("resources/GameConfig/LogChannels.json",
                 R"({"Ad": "EnabledStack", "UI": "enabled", "Bad": 1, "Late": "Enabled"})");
    EXPECT_THROW(PelmorLog::LoadLogChannelConfig(), JSONError);
    EXPECT_EQ(PelmorLog::GetLogChannelKeys(), (Lines{"Ad", "UI"}));
    EXPECT_TRUE(PelmorLog::IsChannelEnabledStack("Ad"));
    EXPECT_FALSE(PelmorLog::IsChannelEnabled("UI"));
    // "Old" was disabled, but the load dropped it, and a channel without an entry counts as
    // enabled here.
    EXPECT_TRUE(PelmorLog::IsChannelEnabled("Old"));
}

TEST_F(LogTest, AFailedAssertionIsAnErrorLine) {
    PelmorAssert::Code(true, "never");
    // The assertion type is not a format argument, so {0} stays in the line.
    PelmorAssert::Code(false, "Bad {0} index", PelmorAssert::Type::Once);
    PelmorAssert::Resource("No boat");
    EXPECT_EQ(Calls,
              (Lines{"Error [PelmorAssert]-ERR -Code: Bad {0} index", "Error [PelmorAssert]-ERR -Resource: No boat"}));
}

}  // namespace
