/*
 * Checks requirement rules, which are read from JSON with short keys and then asked whether they
 * hold for a version, locale, date or test group. Each kind is tested by itself, then
 * PelmorRequirements, which passes when all its parts pass, and finally a game's own subclass. A
 * part that the JSON leaves out sets no condition. The device's facts, the clock's offset and the
 * Android release are set through the fixture before a rule is evaluated.
 */
#include <cstdio>

#include "engine/java/JavaRuntime.h"
#include "foundation/requirements/PelmorGameRequirements.h"
#include "support/EngineTest.h"

using namespace Pelmor::Utilities;
using enum PelmorDateRequirements::DateEventType;

namespace {

class RequirementsTest : public EngineTest {
protected:
    void SetSystemRelease(const std::string& release) {
        // The rules take the system version from this Java field, so the class is defined here
        // with nothing but that field.
        Running->Java().DefineClass("android.os.Build$VERSION").SetField("RELEASE", release);
    }
};

/// From "2024-03-09 17:05"; the least date for empty text.
DateTime Date(const char* text) {
    // sscanf leaves untouched what it does not reach, so "2030-01-01" means midnight and empty
    // text gives the first day of year 1.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0;
    std::sscanf(text, "%d-%d-%d %d:%d", &year, &month, &day, &hour, &minute);
    return DateTime(year, month, day, hour, minute);
}

TEST_F(RequirementsTest, SystemRulesAreHeldAgainstTheDevice) {
    SetSystemRelease("8.1.0");
    Hardware.Facts.EngineVersion = "7.1.4b2";
    Hardware.Facts.MemoryMegabytes = 1024;
    const auto passes = [](const char* json) {
        return PelmorSystemRequirements(json).IsValid(ApplicationVersionInfo(2));
    };
    // Versions are given as "least:most", either side of which may be empty, and both bounds are
    // inclusive. Bounds that are not versions, as in "x:y", set no condition.
    for (const char* json : {"{}", R"({"P":"Android"})", R"({"AV":"2.0:"})", R"({"AV":"x:y"})", R"({"OV":"8:8.1"})",
                             R"({"UV":"7.1.4.2:"})", R"({"MMi":1024,"MMx":1024})", R"({"D":["a"],"OD":5})"}) {
        EXPECT_TRUE(passes(json)) << json;
    }
    // Platform names are case-sensitive, so "android" does not match where "Android" does.
    for (const char* json : {R"({"P":"android"})", R"({"AV":":1.9"})", R"({"OV":"9:"})", R"({"UV":":7.1.4.1"})",
                             R"({"MMi":2048})", R"({"MMx":1023})"}) {
        EXPECT_FALSE(passes(json)) << json;
    }
}

TEST_F(RequirementsTest, AnUnreadableSystemVersionPasses) {
    // "Q" has no number to compare, so even a least version of 9 lets it pass.
    SetSystemRelease("Q");
    EXPECT_TRUE(PelmorSystemRequirements(R"({"OV":"9:"})").IsValidForOSVersion());
}

TEST_F(RequirementsTest, LocalesAreIncludedAndOmitted) {
    const PelmorLocaleInfo device(R"({"Cc":"us","Cc3":"USA","La":"en"})");
    // One matching entry in L is enough, and case does not matter, as "us" matches "US". A match
    // in OL excludes the device even when L includes it, which the last case shows.
    const std::pair<const char*, bool> cases[] = {{R"({"L":[{"Cc":"FR"},{"Cc":"US"}]})", true},
                                                  {R"({"L":[{"Cc":"FR"}]})", false},
                                                  {R"({"OL":[{"Cc":"FR"}]})", true},
                                                  {R"({"L":[{"Cc":"US"}],"OL":[{"La":"en"}]})", false}};
    for (const auto& [json, passes] : cases) {
        EXPECT_EQ(PelmorLocaleRequirements(json).IsValid(&device), passes) << json;
        // Without a locale to compare, the rule passes, including those that refuse this device.
        EXPECT_TRUE(PelmorLocaleRequirements(json).IsValid(nullptr));
    }
    EXPECT_FALSE(PelmorLocaleRequirements(cases[0].first).IsValid(&device, true));
}

// Recurring rules use the part of the dates that repeats. An annual window may run over New Year:
// from 20 December 2023 to 5 January 2026 it is open on 31 December 2024 and shut on 1 June 2025.
// The years still limit it, so a window ending in August 2025 is shut in July 2026.
TEST_F(RequirementsTest, DateWindowsOpenAndClose) {
    struct Case {
        PelmorDateRequirements::DateEventType Type;
        // Empty text becomes the least date, which a one-shot rule takes as a side left open.
        const char *Start, *End;
        std::vector<const char*> Inside, Outside;
    };
    // Both ends of a window are inclusive to the minute. A weekly rule applies its hours on each
    // day from Monday to Friday, so Wednesday at 08:00 is outside. A monthly rule on the 31st
    // falls on the last day of a shorter month: 30 April and 28 February 2025 match, but 30 May
    // does not, because May has a 31st.
    const Case cases[] = {
        {OneShot, "2024-05-01 09:00", "", {"2024-05-01 09:00", "2030-01-01", "1970-01-01"}, {"2024-05-01 08:59"}},
        {OneShot, "", "2024-05-01 09:00", {"1990-01-01", "2024-05-01 09:00"}, {"2024-05-01 09:01"}},
        {Daily, "2024-05-01 09:00", "2024-05-01 17:00", {"2020-02-02 12:00"}, {"2024-05-01 18:00", "2024-05-02 08:00"}},
        {Daily, "2024-05-01 22:00", "2024-05-02 02:00", {}, {"2024-05-01 23:00", "2024-05-02 01:00"}},
        // From a Monday to a Friday.
        {Weekly,
         "2024-01-01 09:00",
         "2024-01-05 17:00",
         {"2024-05-01 12:00"},
         {"2024-05-01 08:00", "2024-05-04 12:00", "2024-05-05 12:00"}},
        {Monthly,
         "2024-01-31 10:00",
         "2024-01-31 12:00",
         {"2024-04-30 11:00", "2025-02-28 12:00"},
         {"2024-05-30 11:00", "2024-04-30 12:01"}},
        {Monthly, "2024-01-31 10:00", "", {}, {"2024-01-31 10:00"}},
        {Annually, "2024-06-10 09:00", "", {"2020-01-01"}, {}},
        {Annually,
         "2023-06-10 09:00",
         "2025-08-20 17:00",
         {"2024-07-01 03:00", "2025-06-11 09:00"},
         {"2026-07-01", "2024-06-09 12:00", "2024-06-11 08:00", "2024-08-20 17:01", "2024-09-01"}},
        {Annually,
         "2023-12-20 09:00",
         "2026-01-05 17:00",
         {"2024-12-20 09:00", "2024-12-31", "2025-01-05 17:00"},
         {"2024-12-19 12:00", "2024-12-20 08:59", "2025-01-05 17:01", "2025-06-01"}},
        {Annually,
         "2024-12-25 09:00",
         "2026-12-25 17:00",
         {"2024-12-25 09:00", "2025-12-25 17:00"},
         {"2025-12-25 08:00", "2025-12-25 18:00", "2025-12-26 12:00", "2025-06-01 12:00"}},
        {Annually,
         "2024-12-25 22:00",
         "2026-12-25 02:00",
         {"2025-12-25 02:00", "2025-12-25 22:00", "2025-12-25 23:30", "2025-06-01 12:00", "2026-01-01"},
         {"2025-12-25 02:01", "2025-12-25 12:00", "2025-12-25 21:59", "2027-12-25 23:00"}}};
    for (const Case& c : cases) {
        // All rules share the checks below, so a failure has to name its rule.
        SCOPED_TRACE(std::string(NameOf(c.Type)) + " from " + c.Start);
        const PelmorDateRequirements rule(c.Type, true, Date(c.Start), Date(c.End));
        for (const char* time : c.Inside) EXPECT_TRUE(rule.IsValid(Date(time))) << time;
        for (const char* time : c.Outside) EXPECT_FALSE(rule.IsValid(Date(time))) << time;
    }
}

TEST_F(RequirementsTest, ADateRuleKeepsTheDefaultsOfWhatCannotBeRead) {
    Hardware.Clock.UtcOffset = std::chrono::hours(2);
    // The type is not a name and the start lies beyond any date, so both are ignored instead of
    // throwing.
    EXPECT_TRUE(PelmorDateRequirements(R"({"T": 5, "S": 1e300})").IsDefault());
    EXPECT_TRUE(PelmorDateRequirements(ToJSONString(PelmorDateRequirements())).IsDefault());
    // 3600 seconds after the epoch is 01:00 UTC, which the offset of two hours makes 03:00. With L
    // set, as in the next check, the offset is not added.
    EXPECT_EQ(PelmorDateRequirements(R"({"S": 3600})").StartDate, Date("1970-01-01 03:00"));
    EXPECT_EQ(PelmorDateRequirements(R"({"S": 3600, "L": true})").StartDate, Date("1970-01-01 01:00"));
}

TEST_F(RequirementsTest, OneAllowedTestGroupIsEnough) {
    const PelmorABTestingRequirements rule(R"({"V": {"7": [1, 2], "8": [5], "x": [1], "9": []}})");
    // The key "x" is not a number and the list of "9" is empty, so neither entry is kept.
    EXPECT_EQ(ToJSONString(rule), R"({"V":{"7":[1,2],"8":[5]}})");
    // Group 3 is not allowed for test 7, but group 5 is allowed for test 8, and one match is
    // enough.
    EXPECT_TRUE(rule.IsValid({{7, 3}, {8, 5}}));
    // The entry for 9 was dropped on reading, so belonging to it does not help.
    EXPECT_FALSE(rule.IsValid({{7, 3}, {9, 1}}));
    EXPECT_FALSE(rule.IsValid({}));
    // "1" and "01" are the same number, and such a duplicate is an error, as is a value that is
    // not a list.
    for (const char* json : {R"({"V": {"1": [1], "01": [2]}})", R"({"V": {"1": 1}})"}) {
        EXPECT_THROW(PelmorABTestingRequirements{json}, JSONError) << json;
    }
}

TEST_F(RequirementsTest, TheAggregateNeedsEveryRuleAndWritesWhatItRead) {
    // The text already has the form the writer uses, with four version parts and seconds as
    // doubles, so it can be compared as it is. The seconds run from 2001 to 2033, which puts 2024
    // inside the window and 2000 before it.
    const char* const json =
        R"({"SR":{"AV":"2.0.0.0:","D":["a"],"MMi":1},"LR":{"L":[{"Cc":"US"}]},)"
        R"("DR":{"T":"OneShot","L":true,"S":1000000000.0,"E":2000000000.0},"ABR":{"V":{"7":[1]}}})";
    PelmorRequirements rules(json);
    EXPECT_EQ(ToJSONString(rules), json);

    const ApplicationVersionInfo current(2), old(1);
    const PelmorLocaleInfo home(R"({"Cc":"US"})"), abroad(R"({"Cc":"FR"})");
    const DateTime now = Date("2024-01-01"), early = Date("2000-01-01");
    EXPECT_TRUE(rules.IsValid(current, &home, now, {{7, 1}}));
    // This check and the three after it change one input each, so each part is shown to refuse by
    // itself.
    EXPECT_FALSE(rules.IsValid(old, &home, now, {{7, 1}}));
    EXPECT_FALSE(rules.IsValid(current, &abroad, now, {{7, 1}}));
    EXPECT_FALSE(rules.IsValid(current, &home, early, {{7, 1}}));
    EXPECT_FALSE(rules.IsValid(current, &home, now, {{7, 2}}));

    // Reading an empty object resets the rules instead of merging with the old ones, so inputs
    // that failed before now pass.
    EXPECT_TRUE(rules.FromDict({}));
    EXPECT_TRUE(rules.IsDefault());
    EXPECT_EQ(ToJSONString(rules), "{}");
    EXPECT_TRUE(rules.IsValid(old, &abroad, early, {}));
}

TEST_F(RequirementsTest, AGameAddsRulesOfItsOwn) {
    struct ScoreRequirements : PelmorGameRequirements {
        // The base class calls this hook from Clear, and the next one from HasRequirements, so a
        // game's rules take part in both.
        void ClearGameRequirements() override { Score.Clear(); }
        bool HasGameRequirements() const override { return Score.IsEnabled(); }
        bool FromDict(const JSONObject& dict) override {
            // The base part is read first; if it reports failure, the score is left as it was.
            return PelmorGameRequirements::FromDict(dict) && ReadMinMaxIntPairFromDictionary(dict, "S", Score);
        }
        std::optional<JSONObject> ToDict() const override {
            std::optional<JSONObject> dict = PelmorGameRequirements::ToDict();
            // Relies on the base class returning an object even when it has no rules of its own to
            // write.
            WriteMinMaxIntPairToDictionary(*dict, "S", Score);
            return dict;
        }

        PelmorRequirementsMinMaxIntPair Score;
    } rules;

    const char* const json = R"({"S":{"Mn":1,"Mx":5,"DV":0}})";
    EXPECT_TRUE(FromJSONString(rules, json));
    EXPECT_TRUE(rules.HasRequirements());
    EXPECT_EQ(ToJSONString(rules), json);
    rules.Clear();
    EXPECT_FALSE(rules.HasRequirements());
    // A value of the wrong kind throws, unlike a missing key, which sets no condition.
    EXPECT_THROW(FromJSONString(rules, R"({"S": 5})"), JSONError);
}

TEST_F(RequirementsTest, ALoneBoundCountsInBothPairsButEnablesOnlyTheFloatPair) {
    PelmorRequirementsMinMaxIntPair whole(3, -1, -1);
    // The read reports failure and leaves the least value at 3, so 2 is still refused below. The
    // pair does not count as enabled, though, and is therefore written as an empty object.
    EXPECT_FALSE(FromJSONString(whole, R"({"Mn": 0})"));
    EXPECT_EQ(ToJSONString(whole), "{}");
    EXPECT_EQ(std::pair(whole.IsValid(2), whole.IsValid(3)), std::pair(false, true));

    PelmorRequirementsMinMaxFloatPair fraction;
    EXPECT_TRUE(FromJSONString(fraction, R"({"Mn": 1, "DV": -1})"));
    EXPECT_EQ(ToJSONString(fraction), R"({"Mn":1.0,"DV":-1.0,"TV":1E-05})");
    // TV is a tolerance of 0.00001 around the bounds: 0.999995 is close enough to 1, while 0.9999
    // falls short by ten times as much.
    EXPECT_EQ(std::pair(fraction.IsValid(0.9999f), fraction.IsValid(0.999995f)), std::pair(false, true));
    EXPECT_FALSE(PelmorRequirementsMinMaxFloatPair({.Min = 1, .Max = 2}).IsValid(2.1f));
}

}  // namespace
