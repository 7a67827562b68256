/*
 * Feeds short version texts, ranges and build records to the parsers and compares what they print
 * back. Most tests loop over a table of inputs and expected texts, so a new case is usually one
 * more row. A parsed version is judged by its ToString(), where an empty text marks one with no
 * usable first part. Tests that read content write the file first, and the build record's test
 * then restarts the engine so that the shared instance starts from it.
 */
#include "foundation/versions/ApplicationVersionInfoRange.h"
#include "foundation/versions/BuildInfo.h"
#include "support/EngineTest.h"

using namespace Pelmor::Utilities;

namespace {

using Version = ApplicationVersionInfo;
using VersionsTest = EngineTest;

TEST_F(VersionsTest, ParsesLeniently) {
    struct Case {
        std::optional<std::string_view> Text;
        const char* Parsed;
        bool IsAccepted;
    };
    // Empty parts are skipped, so "1..2" reads as 1.2, and text from the underscore on is dropped.
    // A fifth part is refused. "1.x" and 2147483648, one more than a 32-bit int holds, end in a
    // version that prints as nothing, not as zeros.
    const Case cases[] = {{"2.5", "2.5.0.0", true},
                          {"1.2.3_beta", "1.2.3.0", true},
                          {"1..2", "1.2.0.0", true},
                          {"-1.2.3.4", ".2.3.4", true},
                          {"", "", true},
                          {std::nullopt, "0.0.0.0", false},
                          {"1.2.3.4.5", "0.0.0.0", false},
                          {"_1", "0.0.0.0", false},
                          {"1.x", "", false},
                          {"1.2147483648", "", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(Version(c.Text).ToString(), c.Parsed) << c.Text.value_or("none");
        Version tried(9, 9, 9, 9);
        EXPECT_EQ(tried.TrySetFromString(c.Text), c.IsAccepted);
        EXPECT_EQ(tried.ToString(), c.IsAccepted ? c.Parsed : "9.9.9.9");
    }
    // Two, because the constructor and TrySetFromString each parse "1.x" once.
    EXPECT_EQ(Hardware.Log.Count("Failed to parse application version: 1.x due to exception: "), 2);
}

TEST_F(VersionsTest, ReadsTheEnginesVersionText) {
    // Here a letter separates parts instead of spoiling them: "7.1.4b2" gives 7, 1, 4 and 2. A
    // fifth number is dropped, where the lenient parser refuses the whole text.
    const std::pair<const char*, const char*> cases[] = {{"7.1.4b2", "7.1.4.2"},
                                                         {"7.2.1", "7.2.1.0"},
                                                         {"1.2.3.4.5rc", "1.2.3.4"},
                                                         {"beta", "0.0.0.0"},
                                                         {"7.99999999999", ""}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Version::CreateFromKestanVersionString(text).ToString(), expected);
}

TEST_F(VersionsTest, AnInvalidVersionPassesEveryComparison) {
    // The third column lists the operators that hold, in the order in which the loop tries them.
    // "0" and "1.-1" count as invalid, so all five hold and CompareTo gives 0.
    const std::tuple<const char*, const char*, std::string, int> cases[] = {{"1.2", "1.1.9.9", "> >= ", 1},
                                                                            {"1.2", "1.2", "== >= <= ", 0},
                                                                            {"1.2", "1.2.0.1", "< <= ", -1},
                                                                            {"3", "0", "== > < >= <= ", 0},
                                                                            {"1.-1", "2", "== > < >= <= ", 0}};
    for (const auto& [left, right, expected, order] : cases) {
        const Version a(left), b(right);
        std::string holds;
        if (a.EqualTo(b)) holds += "== ";
        if (a.GreaterThan(b)) holds += "> ";
        if (a.LessThan(b)) holds += "< ";
        if (a.GreaterThanOrEqualTo(b)) holds += ">= ";
        if (a.LessThanOrEqualTo(b)) holds += "<= ";
        EXPECT_EQ(holds, expected) << left << " and " << right;
        EXPECT_EQ(a.CompareTo(&b), order);
    }
    // Parts left out count as zero: 1.2.0 is below 1.2.1, but not below 1.0.
    EXPECT_TRUE(Version(1, 2).LessThan(1, 2, 1));
    EXPECT_FALSE(Version(1, 2).LessThan(1));
    EXPECT_EQ(Version(1).CompareTo(nullptr), 1);
}

TEST_F(VersionsTest, ARangeMayLackEitherBound) {
    // Both bounds are inclusive. Version "0" is outside even the unbounded range, although it
    // would pass every comparison, so a range has to test validity as well.
    const std::tuple<const char*, const char*, bool> cases[] = {{"2.0:", "5", true}, {"2.0:", "1.9", false},
                                                                {":2.0", "2", true}, {":2.0", "2.0.0.1", false},
                                                                {"", "0.1", true},   {"", "0", false}};
    for (const auto& [range, version, isInRange] : cases) {
        EXPECT_EQ(ApplicationVersionInfoRange(range).IsInRange(Version(version)), isInRange)
            << version << " in " << range;
    }
    ApplicationVersionInfoRange range("1.0:");
    // Without a colon the text is no range, and the bounds read earlier stay.
    EXPECT_FALSE(range.FromString("2.0"));
    EXPECT_EQ(range.ToString(), "1.0.0.0:");
}

TEST_F(VersionsTest, TheBuildRecordIsFreshUnlessItsResourceReads) {
    EXPECT_EQ(ToJSONString(BuildInfo::Instance()), "{}") << "without a resource";
    const std::pair<const char*, const char*> cases[] = {
        {R"({"V": "1.2.3", "AV": 5, "BT": "tag"})", R"({"V":"1.2.3.0","BT":"tag"})"},
        {"", "{}"},
        {R"({"V": "1)", "{}"},
        {"[]", "{}"}};
    for (const auto& [resource, expected] : cases) {
        WriteContent("resources/BuildInfo/BuildInfo.json", resource);
        // The restart makes Instance() start from the file just written, not from the record of
        // the round before.
        RestartEngine();
        EXPECT_EQ(ToJSONString(BuildInfo::Instance()), expected) << resource;
    }
    EXPECT_EQ(BuildInfo().GetAssetPathName(), "Assets/Game/Resources/BuildInfo/BuildInfo.json");
}

TEST_F(VersionsTest, TheShippedBuildRecordNamesTheProjectsVersion) {
    UseShippedContent();
    EXPECT_EQ(BuildInfo::Instance().AppVersion.ToString(), Version(TIDELINE_VERSION).ToString());
}

TEST_F(VersionsTest, ATextAssetThatOverridesNothingSaysSo) {
    struct Forgetful : PelmorTextAsset {
        std::string GetAssetName() const override { return "Config\\empty"; }
    } asset;
    WriteContent("resources/Config/empty.txt", "");
    EXPECT_FALSE(asset.LoadFromFile());
    EXPECT_EQ(ToJSONString(asset), "");
    // Loading and printing together report it twice, once for each step left without an override.
    EXPECT_EQ(Hardware.Log.Count("MUST be overridden!"), 2);
}

}  // namespace
