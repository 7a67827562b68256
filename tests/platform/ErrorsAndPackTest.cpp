/*
 * Checks how error codes become texts and alerts, and how the configuration pack is unpacked into
 * the Config folder. ErrorReports loads a code file and reads the alerts, log and analytics that
 * follow. ConfigurationPack goes through Unpack, which restarts the engine, unpacks one pack and
 * reads the stored error code back from the alert that CheckForErrors raises. The data folder
 * outlives these restarts, so the list that one run writes to Config/.unpacked decides what the
 * next run removes.
 */
#include <filesystem>

#include <sys/stat.h>

#include "engine/java/JavaRuntime.h"
#include "host/Host.h"
#include "platform/config/PelmorShippedConfigManager.h"
#include "platform/config/XLSHelper.h"
#include "platform/errors/PelmorErrorHandler.h"
#include "support/AnalyticsFile.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"
#include "support/JavaCalls.h"
#include "support/OrdinaryUser.h"

using namespace PelmorErrorHandler;
using namespace PelmorShippedConfigManager;

namespace {

namespace fs = std::filesystem;

using Texts = std::vector<std::string>;

const std::string AlertClass = "com.pelmor.pelmorutilities.PelmorAndroidAlert";

class ErrorReports : public EngineTest {
protected:
    ErrorReports() { InstallHost(); }

    void Load(std::string_view codes) {
        WriteContent("resources/Config/ErrorCodes.txt", codes);
        Initialize();
    }
};

TEST_F(ErrorReports, AnAlertShowsTheCodesTextOrItsGroupsOrTheDefault) {
    JavaCalls alerts(AlertClass, {"ShowAlert"});
    // The byte order mark, the comment line and both kinds of line ending must leave no trace in
    // the texts. The backslash and n after {0} turn into a line break.
    Load("\xEF\xBB\xBF// 7: a comment\r\n\r\n0: Oops\r\n100: Setup\n10000: No {0}\\nhere\n10001: Missing\n");
    ContinueError(10001);
    // 10004 has no line, so it takes the text of 10000, with {0} replaced by pack. 777 finds
    // neither a line nor a group and falls back to the text of 0.
    ContinueError(10004, "pack");
    FatalError(777);
    EXPECT_EQ(alerts.Take(), (Texts{"ShowAlert(\"Setup\", \"Missing\n\nError Code: 10001\", \"OK\", true)",
                                    "ShowAlert(\"Setup\", \"No pack\nhere\n\nError Code: 10004\", \"OK\", true)",
                                    "ShowAlert(\"ERROR\", \"Oops\n\nError Code: 777\", \"\", false)"}));
    EXPECT_EQ(Hardware.Log.Errors(), (Texts{"[ErrorHandler]-ERR -ContinueError Code:(10001) Msg:(Missing)",
                                            "[ErrorHandler]-ERR -ContinueError Code:(10004) Msg:(No pack\nhere)",
                                            "[ErrorHandler]-ERR -FatalError Code:(777) Msg:(Oops)"}));
    EXPECT_EQ(ReadAnalytics(Hardware.Facts.PersistentDataFolder), Texts{"FatalError Code#777"});
}

TEST_F(ErrorReports, OnlyARealCycleOfReferencesIsRecursion) {
    // Using a code twice is no cycle: 2 becomes aa, and 3 becomes aa, a and then three brackets
    // that stay as written, since x and the empty text are no numbers and 99999999999 exceeds a
    // 32-bit int.
    Load("1: a\n2: <1><1>\n3: <2> <1> <x> <> <99999999999>\n4: four <5>\n5: five <4>\n700: group <701>\n");
    EXPECT_EQ(GetErrorString(3), "aa a <x> <> <99999999999>");
    EXPECT_EQ(Hardware.Log.Errors(), Texts());

    // 4 opens 5, which refers back to 4 while that is still being expanded, so the inner reference
    // stays as it is.
    EXPECT_EQ(GetErrorString(4), "four five <4>");
    // Neither 702 nor 701 has a line. Both fall back to 700, whose text thus refers to itself
    // through 701, which makes this the second logged recursion.
    EXPECT_EQ(GetErrorString(702), "group <701>");
    EXPECT_EQ(Hardware.Log.Count("Infinite recursion in nested error string"), 2);
}

TEST_F(ErrorReports, FaultyLinesAreReportedAndLeftOut) {
    Initialize();
    EXPECT_TRUE(Logged("Error code config file not found"));
    // The first three lines are refused: one lacks a separator, one has no number and one has a
    // second separator. Of the two lines for 3, the later one wins.
    Load("1 no separator\nx: no number\n2: two: pieces\n3: old\n3: new\n");
    EXPECT_EQ(Hardware.Log.Count("Invalid error line format"), 3);
    EXPECT_TRUE(Logged("Duplicate error code in config: 3"));
    EXPECT_EQ(GetErrorString(3), "new");
    EXPECT_EQ(GetErrorString(2), "");
    EXPECT_TRUE(Logged("No default error string found"));
}

TEST_F(ErrorReports, EveryShippedTextIsSound) {
    UseShippedContent();
    Initialize();
    // A bracket left in a text would mean a reference that could not be resolved.
    for (int code = 0; code < ShippedConfigErrors + 100; ++code)
        EXPECT_EQ(GetErrorString(code).find('<'), std::string::npos);
    EXPECT_EQ(Hardware.Log.Errors(), Texts());
}

class ConfigurationPack : public EngineTest {
protected:
    /// Unpacks in a run of its own, and answers the error code that is stored, or 0.
    int Unpack(
        std::optional<std::string_view> pack, const std::function<void()>& prepare = [] {}) {
        RestartEngine();
        InstallHost();
        if (pack) WriteContent("resources/GameConfig/config.txt", *pack);
        // Runs after the restart and after the pack is written, so that changed Java classes
        // belong to this run and a full disk hits the unpacking, not the writing of the pack.
        prepare();
        int completions = 0;
        UnpackConfigFiles([&] { ++completions; });
        RunFrames();
        EXPECT_EQ(completions, 1);

        JavaCalls alerts(AlertClass, {"ShowAlert"});
        CheckForErrors();
        const Texts shown = alerts.Take();
        // The alert's text ends in the code, as in Error Code: 10003 followed by a quote. The last
        // colon and space mark the spot; stoi skips the space and stops at the quote.
        return shown.empty() ? 0 : std::stoi(shown[0].substr(shown[0].rfind(": ") + 1));
    }

    int UnpackWithReply(const std::string& reply) {
        return Unpack("=== unused", [&] {
            // Takes the place of the real ParseList and sends the given reply from inside the
            // call, so the pack's own text has no effect on the outcome.
            JavaRuntime::Current().DefineClass(ParserClass).Define("ParseList", [&](const std::string&) {
                JavaRuntime::Current().SendMessage("PelmorXLSHelper", "OnParseListComplete", reply);
            });
        });
    }

    const std::string ParserClass = "com.pelmor.pelmorutilities.PelmorXLSHelper";
};

TEST_F(ConfigurationPack, ItsFilesReplaceThoseOfTheLastRunAndNoOthers) {
    EXPECT_EQ(Unpack("=== a.json\nold\n=== stale.txt\n=== old/c\n=== sub/d\n"), 0);
    const char* const others[] = {"Config/notes.txt", "Config/sub/notes.txt", "Config/.unpacked.txt"};
    for (const char* other : others) WriteTestFile(DataPath(other), "the player's");

    // The comment before the first header is dropped, but a line with # inside a file belongs to
    // the file. A carriage return is no part of a name, sub/../sub/b becomes sub/b, and the last
    // file gets no line break added.
    EXPECT_EQ(Unpack("\xEF\xBB\xBF# comment\n\n=== a.json\n{\"é\": 1}\n# kept\n=== empty\r\n=== sub/../sub/b\nlast"),
              0);
    EXPECT_EQ(LoadConfigFile("a.json"), "{\"é\": 1}\n# kept\n");
    EXPECT_EQ(LoadConfigFile("sub/b"), "last");
    EXPECT_TRUE(std::filesystem::exists(DataPath("Config/empty")));
    // The folder old goes together with its last file, while sub stays because it still holds b
    // and the player's notes.
    for (const char* gone : {"Config/stale.txt", "Config/old", "Config/sub/d"})
        EXPECT_FALSE(std::filesystem::exists(DataPath(gone))) << gone;
    for (const char* other : others) EXPECT_EQ(ReadTestFile(DataPath(other)), "the player's") << other;

    std::string whole;
    Pelmor::Utilities::XLSHelper::Instance().Parse("=== a\n1", [&](const std::string& text) { whole = text; });
    RunFrames();
    EXPECT_EQ(whole, R"({"a":"1"})");
}

TEST_F(ConfigurationPack, ItsFilesAreReadWithinALimitAndThroughNoLink) {
    ASSERT_EQ(Unpack("=== a\nshipped\n"), 0);
    WriteTestFile(Folder.Path() + "/outside", "the player's");
    fs::create_symlink(Folder.Path() + "/outside", DataPath("Config/linked"));
    WriteTestFile(DataPath("Config/large"), std::string((1 << 20) + 1, 'x'));

    EXPECT_EQ(LoadConfigFile("a"), "shipped\n");
    for (const char* name : {"linked", "large"}) {
        EXPECT_EQ(LoadConfigFile(name), "") << name;
        EXPECT_TRUE(Logged(DataPath("Config/") + name + " is not read")) << name;
    }
    EXPECT_EQ(LoadConfigFile("missing"), "");
    EXPECT_FALSE(Logged(DataPath("Config/missing")));
}

TEST_F(ConfigurationPack, NoNameLeadsOutOfTheCacheFolder) {
    // Covers climbing with either slash, an absolute path, names that mean a folder or nothing, a
    // NUL byte, which needs the explicit length 4, and the list's own name, which a pack may not
    // overwrite.
    for (const std::string& name : Texts{"../out", "..\\out", "a/../../out", DataPath("out"), "..", ".", "",
                                         std::string("..\0x", 4), ".unpacked"}) {
        EXPECT_EQ(Unpack("=== " + name + "\ndata"), ShippedConfigCorruptError) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(DataPath("out")));

    const char* const outside[] = {"out", "Data/out"};
    for (const char* other : outside) WriteTestFile(DataPath(other), "the player's");
    WriteTestFile(DataPath("Config/in"), "unpacked");
    // Here the list, not the pack, names files outside. Seen from Config, sub/../../Data/out leads
    // to Data/out in the data folder.
    WriteTestFile(DataPath("Config/.unpacked"),
                  R"(["../out", "..\\out", "sub/../../Data/out", ")" + DataPath("out") + R"(", "in"])");
    EXPECT_EQ(Unpack("=== a\n"), 0);
    // The one proper entry is removed, which shows that the list was followed and the other
    // entries were refused one by one.
    EXPECT_FALSE(fs::exists(DataPath("Config/in")));
    for (const char* other : outside) EXPECT_EQ(ReadTestFile(DataPath(other)), "the player's") << other;
}

TEST_F(ConfigurationPack, ItsRemovalFollowsNoLinkAndRemovesNone) {
    const std::string outside = Folder.Path() + "/outside";
    for (const char* name : {"/victim.txt", "/linked.txt"}) WriteTestFile(outside + name, "the player's");
    fs::create_directories(DataPath("Config/real"));
    const std::string links[] = {DataPath("Config/sub"), DataPath("Config/real/sub"), DataPath("Config/link.txt")};
    fs::create_directory_symlink(outside, links[0]);
    fs::create_directory_symlink(outside, links[1]);
    fs::create_symlink(outside + "/linked.txt", links[2]);
    WriteTestFile(DataPath("Config/gone.txt"), "unpacked");
    // Of the six entries only gone.txt can go. The others pass through a linked folder, even where
    // no file exists behind it, or are links themselves, which gives the five log lines below.
    WriteTestFile(DataPath("Config/.unpacked"), R"(["sub/victim.txt", "sub/missing", "real/sub/victim.txt",
                                                    "real/sub", "link.txt", "gone.txt"])");

    EXPECT_EQ(Unpack("=== a\n"), 0);
    EXPECT_FALSE(fs::exists(DataPath("Config/gone.txt")));
    for (const char* name : {"/victim.txt", "/linked.txt"}) EXPECT_EQ(ReadTestFile(outside + name), "the player's");
    for (const std::string& link : links) EXPECT_TRUE(fs::is_symlink(link)) << link;
    EXPECT_EQ(Hardware.Log.Count("is left where it is"), 5);
    EXPECT_TRUE(Logged(DataPath("Config/sub/victim.txt is left where it is: a link lies on its way")));
    EXPECT_TRUE(Logged(DataPath("Config/link.txt is left where it is: it is a link")));
}

TEST_F(ConfigurationPack, ItsRemovalTakesOnlyRegularFiles) {
    fs::create_directories(DataPath("Config/folder"));
    mkfifo(DataPath("Config/pipe").c_str(), 0600);
    mknod(DataPath("Config/socket").c_str(), S_IFSOCK | 0600, 0);
    WriteTestFile(DataPath("Config/.unpacked"), R"(["pipe", "socket", "folder"])");

    EXPECT_EQ(Unpack("=== a\n"), 0);
    EXPECT_TRUE(fs::is_fifo(DataPath("Config/pipe")));
    EXPECT_TRUE(fs::is_socket(DataPath("Config/socket")));
    EXPECT_TRUE(fs::is_directory(DataPath("Config/folder")));
    EXPECT_EQ(Hardware.Log.Count("is left where it is: it is not a regular file"), 3);
}

TEST_F(ConfigurationPack, AListThatTheGameCannotHaveWrittenRemovesNothing) {
    constexpr size_t Limit = 64 * 1024;
    const std::string list = DataPath("Config/.unpacked");
    // A valid list of exactly the given size: the opening part takes 4 characters and the closing
    // bracket 1, so size - 5 spaces fill the rest. JSON allows them.
    const auto padded = [](size_t size) { return "[\"a\"" + std::string(size - 5, ' ') + "]"; };
    const std::pair<const char*, std::function<void()>> misfits[] = {
        {"too large", [&] { WriteTestFile(list, padded(Limit + 1)); }},
    };
    for (const auto& [kind, plant] : misfits) {
        fs::remove(list);
        WriteTestFile(DataPath("Config/a"), "the player's");
        plant();
        const int ignored = Hardware.Log.Count(list + " is ignored, and nothing that it lists is removed");
        EXPECT_EQ(Unpack("=== b\n"), 0) << kind;
        EXPECT_EQ(ReadTestFile(DataPath("Config/a")), "the player's") << kind;
        EXPECT_EQ(Hardware.Log.Count(list + " is ignored, and nothing that it lists is removed"), ignored + 1) << kind;
        EXPECT_EQ(ReadTestFile(list), R"(["b"])") << kind;
    }

    // At exactly 65536 bytes the list is accepted and a is removed, whatever it contains: being
    // listed is what counts.
    WriteTestFile(list, padded(Limit));
    EXPECT_EQ(Unpack("=== b\n"), 0);
    EXPECT_FALSE(fs::exists(DataPath("Config/a")));
}

TEST_F(ConfigurationPack, AnythingButAFileAtItsListIsKeptAsideAndTheListWrittenAgain) {
    const std::string list = DataPath("Config/.unpacked");
    const std::tuple<const char*, std::function<void()>, fs::file_type> kinds[] = {
        {"a folder", [&] { WriteTestFile(list + "/notes.txt", "the player's"); }, fs::file_type::directory},
        {"a pipe", [&] { mkfifo(list.c_str(), 0600); }, fs::file_type::fifo},
        {"a socket", [&] { mknod(list.c_str(), S_IFSOCK | 0600, 0); }, fs::file_type::socket},
        {"a link",
         [&] {
             WriteTestFile(Folder.Path() + "/list", R"(["a"])");
             // The link leads to a readable list that names a; following it would remove Config/a.
             fs::create_symlink(Folder.Path() + "/list", list);
         },
         fs::file_type::symlink},
    };
    // Any name that is there is taken, a link that leads nowhere too, and is not written through.
    fs::create_directories(DataPath("Config"));
    // This takes the first name, so the four kinds are kept as .damaged2 to .damaged5.
    fs::create_symlink(Folder.Path() + "/nowhere", list + ".damaged");
    int number = 2;
    for (const auto& [kind, plant, type] : kinds) {
        fs::remove(list);
        WriteTestFile(DataPath("Config/a"), "the player's");
        plant();
        EXPECT_EQ(Unpack("=== b\n"), 0) << kind;
        EXPECT_EQ(ReadTestFile(DataPath("Config/a")), "the player's") << kind;
        const std::string keptAs = list + ".damaged" + std::to_string(number++);
        EXPECT_EQ(fs::symlink_status(keptAs).type(), type) << kind;
        const char* reason = type == fs::file_type::symlink ? "it is a link" : "it is not a regular file";
        EXPECT_TRUE(Logged(list + " is no list that the game wrote (" + reason + "), and is kept as " + keptAs))
            << kind;
        EXPECT_EQ(ReadTestFile(list), R"(["b"])") << kind;
    }
    EXPECT_EQ(ReadTestFile(list + ".damaged2/notes.txt"), "the player's");
    EXPECT_TRUE(fs::is_symlink(list + ".damaged"));
    EXPECT_FALSE(fs::exists(Folder.Path() + "/nowhere"));
    EXPECT_EQ(ReadTestFile(Folder.Path() + "/list"), R"(["a"])");
}

TEST_F(ConfigurationPack, AListedNameIsShownCutShort) {
    const std::string name(5000, 'n');
    WriteTestFile(DataPath("Config/.unpacked"), "[\"" + name + "\", \"../" + name + "\", \"../a\\nb\"]");
    EXPECT_EQ(Unpack("=== a\n"), 0);
    EXPECT_TRUE(Logged(DataPath("Config/") + std::string(100, 'n') +
                       "\u2026 (5000 characters in all) is left where it is: File name too long"));
    EXPECT_TRUE(Logged(DataPath("Config/../") + std::string(97, 'n') +
                       "\u2026 (5003 characters in all) is left where it is: it names no file inside the folder"));
    // The line break in the name is shown as a backslash and n, so the message stays on one line.
    EXPECT_TRUE(Logged(DataPath("Config/../a\\nb is left where it is")));

    EXPECT_EQ(Unpack("=== ../" + name + "\n"), ShippedConfigCorruptError);
    EXPECT_TRUE(Logged("error 10003, ../" + std::string(97, 'n') + "\u2026 (5003 characters in all) names no file"));
    for (const auto& line : Hardware.Log.Lines) EXPECT_LT(line.Text.size(), 300u) << line.Text;
}

TEST_F(ConfigurationPack, EveryFailureIsStoredAndStillCompletes) {
    EXPECT_EQ(Unpack(std::nullopt), ShippedConfigLoadFailedError);
    EXPECT_EQ(Unpack(""), ShippedConfigLoadFailedError);
    EXPECT_EQ(Unpack("stray text\n=== a\n"), ShippedConfigParseFailedError);
    EXPECT_EQ(Unpack("=== a\n", [&] { JavaRuntime::Current().RemoveClass(ParserClass); }),
              ShippedConfigParseFailedError);
    // By then a is a file, so no folder a can be made for a/below, and the unpacking ends before
    // b.
    EXPECT_EQ(Unpack("=== a\n=== a/below\n=== b\n"), ShippedConfigWriteCacheUnhandledError);
    EXPECT_FALSE(std::filesystem::exists(DataPath("Config/b")));

    for (const char* reply : {"{}", R"([{"name": "a")"})
        EXPECT_EQ(UnpackWithReply(reply), ShippedConfigParseFailedError);
    // These replies are proper arrays, so parsing succeeds; what is wrong is an element: null, a
    // text with unfinished JSON, or an entry without data.
    for (const char* reply : {"[null]", R"(["{\"name\":"])", R"([{"name": "a", "data": "1"}, {"name": "b"}])"}) {
        EXPECT_EQ(UnpackWithReply(reply), ShippedConfigCorruptError) << reply;
    }
    // Entries are written one after the other, so a was on the disk before b turned out faulty.
    // LoadConfigFile still answers with nothing after a failed run.
    EXPECT_EQ(ReadTestFile(DataPath("Config/a")), "1");
    EXPECT_EQ(LoadConfigFile("a"), "");
}

TEST_F(ConfigurationPack, ARefusedWriteNamesItsFileAndTheSystemsReason) {
    fs::create_directories(DataPath("Config"));
    int code = 0;
    {
        // Root may write in spite of the permissions, so the refusal needs another user. The inner
        // block ends that role before the checks.
        const OrdinaryUser player(Folder.Path());
        if (!player.Holds()) GTEST_SKIP() << "Nothing is refused to this user";
        fs::permissions(DataPath("Config"), fs::perms::owner_read | fs::perms::owner_exec);
        code = Unpack("=== a\n");
        fs::permissions(DataPath("Config"), fs::perms::owner_all);
    }
    // This platform cannot tell its free storage, so refused access may be a lack of space.
    EXPECT_EQ(code, ShippedConfigWriteCacheNotEnoughSpaceError);
    // The list is written before the pack's files, hence it is named here and not a.
    EXPECT_TRUE(Logged("The configuration pack could not be unpacked: error 10005, " + DataPath("Config/.unpacked") +
                       " could not be written: Permission denied"));
}

TEST_F(ConfigurationPack, AFullDiskEndsTheUnpackingAtTheFileThatDoesNotFit) {
    std::optional<FullDisk> disk;
    const int code = Unpack("=== a\nfits\n=== b\nfar too long to fit\n=== c\n", [&] { disk.emplace(); });
    disk.reset();
    EXPECT_EQ(code, ShippedConfigWriteCacheNotEnoughSpaceError);
    EXPECT_EQ(ReadTestFile(DataPath("Config/a")), "fits\n");
    for (const char* later : {"Config/b", "Config/c"}) EXPECT_FALSE(std::filesystem::exists(DataPath(later)));
}

TEST_F(ConfigurationPack, AFileIsListedBeforeItIsWritten) {
    // The list, ["d/e"], fits on the nearly full disk; the file does not, and leaves the folder made for it.
    std::optional<FullDisk> disk;
    const int code = Unpack("=== d/e\nfar too long to fit\n", [&] { disk.emplace(); });
    disk.reset();
    EXPECT_EQ(code, ShippedConfigWriteCacheNotEnoughSpaceError);
    EXPECT_TRUE(fs::is_directory(DataPath("Config/d")));

    // The file d/e was never completed, yet it is on the list, and that lets the next run clear
    // away the empty folder d.
    EXPECT_EQ(Unpack("=== a\n"), 0);
    EXPECT_FALSE(fs::exists(DataPath("Config/d")));
}

}  // namespace
