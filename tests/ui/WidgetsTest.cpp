/*
 * Tests single widgets, most of them made from shipped templates on a canvas, and the plain
 * helpers for anchors, credits and number texts. A widget test makes its widget, sets it up with a
 * listener, and then taps or types through the device's input. The listeners append what they are
 * told to one string, so a single comparison checks the values, their order and the absence of
 * extra reports. That string lasts through a whole test unless the test clears it.
 */
#include <cmath>

#include <fmt/core.h>

#include "app/GlobalData.h"
#include "app/input/InputRegion.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/ObjectTemplate.h"
#include "game/levels/LevelSettings.h"
#include "support/EngineTest.h"
#include "ui/UIComponents.h"
#include "ui/dev/DayPanels.h"
#include "ui/dev/EnableNumberWidget.h"
#include "ui/dev/NamedSliderWidget.h"
#include "ui/dev/NumberWidget.h"
#include "ui/dev/UIE_ProgressBar.h"
#include "ui/dev/UIUtils.h"
#include "ui/dev/UI_Dev.h"
#include "ui/framework/RectTransformExtensions.h"
#include "ui/screens/Credits.h"
#include "ui/widgets/ToggleWidget.h"
#include "ui/widgets/UI_ItemWidget.h"

using namespace Pelmor::KGUI;

namespace {

/// One of the shipped templates, alone on a canvas.
class Widgets : public EngineTest {
protected:
    Widgets() {
        UseShippedContent();
        RegisterUIComponents();
        ComponentRegistry::Add<InputRegion>("InputRegion");
        Canvas = &GameObject::Create("Canvas");
        // This has the shape of the 540 by 960 screen, so both directions scale by the same 0.375.
        Canvas->AddComponent<UI::Canvas>().ReferenceSize = {1440, 2560};
    }

    // Destroys the widget made before, so a reference from an earlier Make must not be used after
    // the next one.
    template <class T>
    T& Make(std::string_view path) {
        if (Made) Made->DestroyImmediately();
        // So that a tap on the last one and a tap on this make no double tap.
        RunSeconds(0.5f);
        Made = &Resources::Load<ObjectTemplate>(path)->Instantiate(Canvas);
        return *Made->GetComponent<T>();
    }

    std::string TextAt(std::string_view path) const { return Made->FindChild(path)->GetComponent<UI::Text>()->Value(); }
    Rect RectAt(std::string_view path) const { return UI::ScreenRectOf(*Made->FindChild(path)); }

    void Enter(std::string_view text) {
        // Emptied first, so that the text typed next stands alone in the field. The tap then
        // selects the field, and Return ends the entry.
        Made->FindChild("Field")->GetComponent<UI::InputField>()->SetValue("");
        Tap(RectAt("Field").Center());
        Hardware.Controls.ReportText(text);
        RunFrames();
        Hardware.Controls.ReportKeyPress(KeyCode::Return);
        RunFrames();
    }

    /// A callback that appends its arguments to Heard.
    auto Listener() {
        // Writes each argument followed by a space: true and 2.5 give "true 2.5 ".
        return [this](auto... values) { ((Heard += fmt::format("{} ", values)), ...); };
    }

    GameObject* Canvas = nullptr;
    GameObject* Made = nullptr;
    std::string Heard;
};

TEST(AnchorPresets, MeanWhatTheirNamesSay) {
    using enum AnchorPresets;
    // Each case sets a preset, checks both anchors and reads the preset back. The corners come
    // back as themselves, while the stretched presets, which span an edge or the whole parent, are
    // reported as MiddleCenter. The number 16 is expected to leave both anchors in the middle.
    const struct {
        AnchorPresets Preset;
        Vector2 Min, Max;
        AnchorPresets Reported;
    } cases[] = {{TopLeft, {0, 1}, {0, 1}, TopLeft},
                 {BottomRight, {1, 0}, {1, 0}, BottomRight},
                 {VertStretchRight, {1, 0}, {1, 1}, MiddleCenter},
                 {VertStretchCenter, {0.5f, 0}, {0.5f, 1}, MiddleCenter},
                 {HorStretchMiddle, {0, 0.5f}, {1, 0.5f}, MiddleCenter},
                 {StretchAll, {0, 0}, {1, 1}, MiddleCenter},
                 {static_cast<AnchorPresets>(16), {0.5f, 0.5f}, {0.5f, 0.5f}, MiddleCenter}};
    for (const auto& [preset, min, max, reported] : cases) {
        SCOPED_TRACE(static_cast<int>(preset));
        UI::RectTransform transform;
        RectTransformExtensions::SetAnchor(transform, preset);
        EXPECT_EQ(transform.AnchorMin, min);
        EXPECT_EQ(transform.AnchorMax, max);
        EXPECT_EQ(RectTransformExtensions::GetAnchorPreset(transform), reported);
    }

    UI::RectTransform transform;
    RectTransformExtensions::SetPivot(transform, PivotPresets::MiddleRight);
    // The number 9 changes nothing, so the pivot set by the line before still stands.
    RectTransformExtensions::SetPivot(transform, static_cast<PivotPresets>(9));
    EXPECT_EQ(transform.Pivot, Vector2(1, 0.5f));
}

TEST_F(Widgets, AProgressBarFillsFromTheLeftWithinItsRange) {
    auto& bar = Make<UIE_ProgressBar>("UI/Dev/ProgressBar");
    EXPECT_EQ(bar.Value(), 0.5f);
    // Values outside 0 to 1 are held at the nearer end: 1.5 fills the whole bar and -1 none of it.
    for (const auto& [value, fraction] : {std::pair{0.25f, 0.25f}, {1.5f, 1.0f}, {-1.0f, 0.0f}}) {
        bar.SetValue(value);
        EXPECT_EQ(bar.Value(), fraction);
        // The fill starts where the bar starts at every value, so it grows from the left.
        EXPECT_EQ(RectAt("Fill").Position, RectAt(".").Position);
        EXPECT_FLOAT_EQ(RectAt("Fill").Size.x, RectAt(".").Size.x * fraction);
    }
}

TEST_F(Widgets, AnItemReportsItsIdsOnlyThroughAButton) {
    auto& item = Make<UI_ItemWidget>("UI/Shared/LevelEntry");
    item.Initialize(3, Listener());
    // The second call replaces the first, so 3 is never heard. The tap below reaches both this
    // listener and the one set by SetDelegate2, which together write three values.
    item.Initialize(7, Listener());
    item.SetDelegate2(Listener());
    Tap(RectAt(".").Center());
    EXPECT_EQ(Heard, "7 7 0 ");

    // This item has an image and a text but no button. It finds both, and a tap on it adds nothing
    // to what was heard.
    WriteContent("resources/Plain.template.json",
                 R"({"Components": {"UI_ItemWidget": {}, "Image": {}}, "Children": [{"Components": {"Text": {}}}]})");
    auto& plain = Make<UI_ItemWidget>("Plain");
    plain.Initialize(1, Listener());
    Tap(RectAt(".").Center());
    EXPECT_TRUE(plain.Image() && plain.Text() && !plain.Button());
    EXPECT_EQ(Heard, "7 7 0 ");
}

TEST_F(Widgets, AToggleReportsChangesButNotItsFirstState) {
    // Being set to true at the start is not reported, so the two taps account for the whole of
    // "false true ".
    Make<ToggleWidget>("UI/Dev/Toggle").Init("Fog", true, Listener());
    Tap(RectAt("Checkbox").Center());
    Tap(RectAt("Checkbox").Center());
    EXPECT_EQ(TextAt("Label"), "Fog");
    EXPECT_EQ(Heard, "false true ");
}

TEST_F(Widgets, ASliderShowsAndReportsItsValue) {
    // 7.5 lies above the range and is shown as its upper end, 2.5. Nothing is reported for it: the
    // first value heard is 1.25.
    Make<NamedSliderWidget>("UI/Dev/NamedSlider").Init("Speed", 7.5f, 0.0f, 2.5f, Listener());
    EXPECT_EQ(TextAt("Value"), "2.5");
    // A value set in code on the slider counts as a change, and is shown and reported.
    Made->GetComponentInChildren<UI::Slider>()->SetValue(1.25f);
    EXPECT_EQ(TextAt("Value"), "1.25");

    // Whole numbers as arguments make a slider of whole numbers: the middle of 0 to 7 is 3.5, and
    // 3 is shown and reported.
    Make<NamedSliderWidget>("UI/Dev/NamedSlider").Init("Boats", 1, 0, 7, Listener());
    Tap(RectAt("Slider").Center());
    EXPECT_EQ(TextAt("Value"), "3");
    EXPECT_EQ(Heard, "1.25 3 ");
}

TEST_F(Widgets, ANumberEntryTruncatesWholeNumbersAndPutsBackWhatIsNoNumber) {
    auto& whole = Make<NumberWidget>("UI/Dev/Number");
    whole.Init("Boats", 3, Listener());
    Enter("7.9");
    // The entry keeps 7.9 as its value, though it reports and shows the whole number 7.
    EXPECT_EQ(whole.Value(), 7.9f);
    // This is no number, so the field returns to 7 and nothing is reported.
    Enter("many");
    EXPECT_EQ(TextAt("Field/Text"), "7");
    // Too large for an int, so the largest one, 2147483647, is reported.
    Enter("1e30");
    EXPECT_EQ(Heard, "7 2147483647 ");

    Heard.clear();
    // A starting value with a fraction makes an entry that keeps fractions.
    Make<NumberWidget>("UI/Dev/Number").Init("Speed", 1.5f, Listener());
    // Empty text is no number either: 1.5 comes back and nothing is heard.
    Enter("");
    EXPECT_EQ(TextAt("Field/Text"), "1.5");
    Enter("-0.25");
    EXPECT_EQ(Heard, "-0.25 ");
}

TEST_F(Widgets, ASwitchedNumberReportsEditsInItsModeAndItsToggleInBoth) {
    auto& entry = Make<EnableNumberWidget>("UI/Dev/EnableNumber");
    entry.Init("Wind", true, 1.5f, Listener());
    // The entry was set up with a fraction, so the edit to 2.5 reaches the first listener alone,
    // as "true 2.5". Switching it off tells both: "false 2.5" to the first and "false 2", cut to a
    // whole number, to this one.
    entry.OnChangedInt.Add(Listener());
    Enter("2.5");
    Tap(RectAt("Checkbox").Center());
    EXPECT_EQ(Heard, "true 2.5 false 2.5 false 2 ");
}

TEST_F(Widgets, TheDayPanelsListTheGoals) {
    const LevelGoals goals{{{"Ten crates"}, {"No wrecks"}}};
    Make<UINewDay>("UI/Dev/NewDay").Setup(2, goals);
    EXPECT_EQ(TextAt("SafeArea/Card/Title"), "Day 2");
    Make<UIDayComplete>("UI/Dev/DayComplete").Setup(2, goals);
    EXPECT_EQ(TextAt("SafeArea/Card/Title"), "Day 2 Complete!");
    // Every goal ends its own line, the last one too.
    EXPECT_EQ(TextAt("SafeArea/Card/Body"), "Ten crates\nNo wrecks\n");
}

TEST_F(Widgets, ADeveloperScreenDestroysItsWidgetsWhenItIsHidden) {
    // Makes the list of widgets reachable for the test. Registered as "UI_Dev", this type is what
    // the shipped template creates under that name.
    struct Filled : UI_Dev {
        using UI_Dev::_Widgets;
    };
    GameObject::Create("Boot").AddComponent<GlobalData>();
    ComponentRegistry::Add<Filled>("UI_Dev");
    auto& screen = Make<Filled>("UI/Dev/Developer");
    const Ref<GameObject> widget = &GameObject::Create("Widget", Made);
    screen._Widgets.push_back(widget);
    screen.Hide();
    // The reference turns null when its object is destroyed. No frame runs after Hide, so the
    // widget must go at once.
    EXPECT_EQ(widget, nullptr);
}

TEST_F(Widgets, CreditsSurviveAnyFile) {
    // The first file mixes good entries with ones of the wrong type, and its good section must
    // survive. The others hold an object in place of a list, text that breaks off, a list at the
    // top, and nothing; they yield no sections.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Sections": [{"Group": "Crew", "People": [{"Name": "Ann"}, {}, 4]}, {"People": 1}, null]})",
         "[Crew: Ann Pelmor][:]"},
        {R"({"Sections": {}})", ""},
        {R"({"Sections": [{"Group": "Cut)", ""},
        {"[]", ""},
        {"", ""}};
    for (const auto& [json, expected] : cases) {
        WriteContent("resources/Config/credits.json", json);
        // Drops the credits read for the case before, so that the file just written is read.
        Resources::UnloadUnused();
        std::string read;
        for (const CreditsSection& section : LoadCredits()) {
            read += "[" + section.Group + ":";
            for (const std::string& name : section.People) read += " " + name;
            read += "]";
        }
        EXPECT_EQ(read, expected) << json;
    }
}

// An amount above its cap is written as the cap and a plus: 1000 with a cap of 999 gives "999+",
// while 999 itself stays. A percentage is held between zero and its second argument and then
// rounded: 0.125 gives 12.5 and so "13", 3 with a limit of 2 gives "200", and -1 gives "0".
TEST(UIUtils, FormatsAmountsAndTimes) {
    using namespace UIUtils;
    // Times are cut and not rounded: 125.9 is 2 minutes and 5 seconds. Minutes run on past 59, and
    // 3e9 seconds, more than an int holds, still come out right. In days, 90061 is 86400 + 3600 +
    // 60 + 1, one of each unit. A negative time carries its sign in each part that is not zero, so
    // -65 gives "-1:-05". Infinity and what is not a number count as zero.
    const std::pair<std::string, const char*> cases[] = {{FormatValueCapped(999, 999), "999"},
                                                         {FormatValueCapped(1000, 999), "999+"},
                                                         {FormatAmountCapped(12, 9), "x9+"},
                                                         {FormatAmountWithRequrement(3, 5, 999), "3/5"},
                                                         {FormatAmountWithRequrement(12, 5, 9), "9+/5"},
                                                         {FormatSeconds(125.9), "2:05"},
                                                         {FormatSeconds(3600), "60:00"},
                                                         {FormatSeconds(3e9), "50000000:00"},
                                                         {FormatSeconds(-5.5), "0:-05"},
                                                         {FormatSeconds(-65), "-1:-05"},
                                                         {FormatSeconds(std::nan("")), "0:00"},
                                                         {FormatSeconds(-INFINITY), "0:00"},
                                                         {FormatSecondsToDays(90061), "01:01:01:01"},
                                                         {FormatSecondsToDays(86399.9), "00:23:59:59"},
                                                         {FormatSecondsToDays(86400), "01:00:00:00"},
                                                         {FormatSecondsToDays(3e9), "34722:05:20:00"},
                                                         {FormatSecondsToDays(-90061), "-01:-01:-01:-01"},
                                                         {FormatSecondsToDays(INFINITY), "00:00:00:00"},
                                                         {FormatSecondsToDays(std::nan("")), "00:00:00:00"},
                                                         {FormatPercent(0.125f, 1), "13"},
                                                         {FormatPercent(3, 2), "200"},
                                                         {FormatPercent(-1, 1), "0"}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

}  // namespace
