/*
 * Builds small canvases from JSON and checks their layout, touch handling, controls, text and
 * sliced sprites. Show creates the tree, Get and RectOf look into it by path, and Painted runs one
 * paint into a recorder whose notes stand in for the picture. The expected numbers rest on a
 * screen of 540 by 960 with y pointing up, and on elements that are 100 by 100 and centred unless
 * told otherwise.
 */
#include "engine/core/Utf8.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Painter.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchRouter.h"
#include "support/EngineTest.h"

namespace {

struct RecordingPainter : UI::Painter {
    void SetClip(const Rect&) override {}
    void FillRect(const Rect&, Color color) override { LastFill = color; }
    void DrawSprite(const UI::Sprite&, float, const Rect&, const Rect& rect, Color) override { Slices.push_back(rect); }
    void DrawGlyph(char32_t character, FontWeight, float size, Vector2 pen, Color) override {
        // A change in the pen's height marks a new line. Spaces are not drawn, so they are absent
        // from Letters.
        if (!Letters.empty() && pen.y != LastPen.y) Letters += '/';
        Utf8::Append(Letters, character);
        LastPen = pen;
        FontSize = size;
    }

    Color LastFill;
    std::vector<Rect> Slices;
    std::string Letters;  ///< Lines are parted by "/".
    Vector2 LastPen;
    float FontSize = 0;
};

class ToolkitTest : public EngineTest {
protected:
    void Show(const std::string& children) {
        Root = &ObjectTemplate("Canvas", R"({"Components": {"Canvas": {}}, "Children": [)" + children + "]}")
                    .Instantiate();
    }

    template <class T>
    T& Get(const char* path) {
        // Going through Ref turns an absent component into an exception instead of a null
        // reference.
        return *Ref<T>(Root->FindChild(path)->GetComponent<T>());
    }

    Rect RectOf(const char* path) { return UI::ScreenRectOf(*Root->FindChild(path)); }

    static RecordingPainter Painted() {
        // A fresh painter for each call, so slices and letters come from a single paint.
        RecordingPainter painter;
        UI::Paint(painter);
        return painter;
    }

    GameObject* Root = nullptr;
};

TEST_F(ToolkitTest, AnchoredRectanglesFollowTheScreen) {
    Show(R"({"Name": "Panel", "Components": {"RectTransform": {"Margins": [10, 20, 30, 40]}}, "Children": [
        {"Name": "Corner", "Components": {"RectTransform":
            {"Anchor": [1, 1], "AnchoredPosition": [-5, -5], "SizeDelta": [50, 20]}}}]})");
    // The margins are left, bottom, right and top: 540 - 10 - 30 = 500 wide and 960 - 20 - 40 =
    // 900 high.
    EXPECT_EQ(RectOf("Panel"), (Rect{{10, 20}, {500, 900}}));
    // The element's own top right corner is placed 5 inside that of the panel, at (505, 915), and
    // its size is taken off from there.
    EXPECT_EQ(RectOf("Panel/Corner"), (Rect{{455, 895}, {50, 20}}));
    // The same corner, measured from the panel's centre (260, 470).
    EXPECT_EQ(Get<UI::RectTransform>("Panel/Corner").LocalPosition(), Vector2(245, 445));

    // Twice the width doubles the scale, and the canvas becomes 540 by 1200 units. The corner then
    // starts at (455, 1135) units, which is (910, 2270) pixels.
    Hardware.Screen.Width = 1080;
    Hardware.Screen.Height = 2400;
    EXPECT_EQ(RectOf("Panel/Corner"), (Rect{{910, 2270}, {100, 40}}));
    Get<UI::RectTransform>("Panel").SetWidth(100);
    EXPECT_EQ(RectOf("Panel").Size.x, 200);
}

TEST_F(ToolkitTest, LayoutsLineUpTheActiveChildren) {
    Show(R"({"Name": "Row", "Components": {"HorizontalLayout": {"Spacing": 20, "Alignment": 0.5}}, "Children": [
        {"Name": "A", "Components": {"RectTransform": {}}},
        {"Name": "B", "Components": {"RectTransform": {}}},
        {"Name": "C", "Components": {"RectTransform": {}}}]})");
    // Three widths of 100 and two gaps of 20 make 340, so the row starts at 100 and C at 340.
    EXPECT_EQ(RectOf("Row/C"), (Rect{{340, 430}, {100, 100}}));
    Root->FindChild("Row/B")->SetActive(false);
    // Without B the row is 220 wide and starts at 160; neither its width nor its gap is kept.
    EXPECT_EQ(RectOf("Row/C").Position.x, 280);
}

TEST_F(ToolkitTest, WhatLiesOnTopTakesTheTouch) {
    // The label lies over the button but lets touches through. The veil is a picture and would
    // stop them if it were active.
    Show(R"({"Name": "Play", "Components": {"RectTransform": {}, "Image": {}, "Button": {}}},
            {"Name": "Label", "Components": {"Text": {}}},
            {"Name": "Veil", "Active": false, "Components": {"Image": {}}})");
    auto& button = Get<UI::Button>("Play");
    int clicks = 0;
    button.OnClick.Add([&] { ++clicks; });
    const Vector2 middle{270, 480};

    TouchDown(middle);
    EXPECT_EQ(Painted().LastFill, button.Colors.Pressed);
    TouchUp();
    EXPECT_EQ(Painted().LastFill, button.Colors.Normal);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(UI::PressableButtons(), std::vector{&button});

    // A finger that leaves the button before lifting makes no click, nor does a touch that is
    // cancelled, so the count below is still 1.
    TouchDown(middle);
    TouchMove({0, 0});
    TouchUp();
    TouchDown(middle);
    Hardware.Controls.CancelTouches();
    RunFrames();
    Root->FindChild("Veil")->SetActive(true);
    Tap(middle);
    EXPECT_TRUE(UI::PressableButtons().empty());
    Root->FindChild("Veil")->SetActive(false);
    button.Interactable = false;
    Tap(middle);
    EXPECT_TRUE(UI::PressableButtons().empty());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(UI::HitTest({0, 0}), nullptr);

    GameObject& sheet =
        ObjectTemplate("Sheet", R"({"Components": {"Canvas": {"SortOrder": -1}, "Image": {}}})").Instantiate();
    EXPECT_EQ(UI::HitTest(middle), &button.Object());
    // With equal orders the canvas created later lies on top.
    sheet.GetComponent<UI::Canvas>()->SortOrder = 0;
    EXPECT_EQ(UI::HitTest(middle), &sheet);
}

TEST_F(ToolkitTest, TheSecondTouchOfADoubleTapPressesNothingNew) {
    Show(R"({"Name": "Below", "Components": {"Button": {}}},
            {"Name": "Lid", "Components": {"Button": {}}})");
    auto& lid = Get<UI::Button>("Lid");
    auto& below = Get<UI::Button>("Below");
    int clicks = 0;
    lid.OnClick.Add([&] { lid.Object().SetActive(false); });
    below.OnClick.Add([&] { ++clicks; });

    // The lid closes itself on the first tap, so the second one lands on the button below. Within
    // 0.3 s and 20 pixels it belongs to a double tap and is not passed to a different button;
    // after 0.5 s or 50 pixels away it is a new tap. Without the lid both taps hit the same
    // button, where TakesDoubleTaps decides whether the quick second one counts.
    const struct {
        bool HasLid, TakesDoubleTaps;
        float Seconds, Pixels;
        int Clicks;
    } cases[] = {{true, true, 0.3f, 20, 0}, {true, true, 0.5f, 0, 1},    {true, true, 0, 50, 1},
                 {false, true, 0, 0, 2},    {false, false, 0.3f, 20, 1}, {false, false, 0.5f, 0, 2}};
    for (const auto& each : cases) {
        // Keeps the last tap of the case before from pairing with the first of this one.
        RunSeconds(1);
        clicks = 0;
        lid.Object().SetActive(each.HasLid);
        below.TakesDoubleTaps = each.TakesDoubleTaps;
        Tap({270, 480});
        RunSeconds(each.Seconds);
        Tap({270 + each.Pixels, 480});
        EXPECT_EQ(clicks, each.Clicks) << "case " << &each - cases;
    }
}

TEST_F(ToolkitTest, AScrollViewClipsAndTakesOverADrag) {
    Show(R"({"Name": "View", "Components": {"RectTransform": {}, "ScrollView": {"Content": "List"}}, "Children": [
        {"Name": "List", "Components": {"RectTransform": {"Anchor": [0.5, 1]}, "VerticalLayout": {"FitContent": true}},
         "Children": [{"Name": "A", "Components": {"RectTransform": {}, "Button": {}}},
                      {"Name": "B", "Components": {"RectTransform": {}, "Button": {}}}]}]})");
    auto& second = Get<UI::Button>("View/List/B");
    auto& first = Get<UI::Button>("View/List/A");
    first.OnClick.Add([] { ADD_FAILURE() << "A drag is no click"; });
    // The view shows y from 430 to 530, which A fills; B lies below, is clipped and cannot be
    // pressed.
    EXPECT_EQ(UI::PressableButtons(), std::vector{&first});

    TouchDown({270, 440});
    // Dragging up by 80 moves the centre of A from 480 to 560, above the view, and that of B from
    // 380 to 460, inside it. The touch began on A, yet the view takes it over and A must not
    // click.
    TouchMove({270, 520});
    TouchUp();
    EXPECT_EQ(UI::PressableButtons(), std::vector{&second});

    Hardware.Controls.ReportMousePosition({270, 480});
    Hardware.Controls.ReportWheel(-5);
    RunFrames();
    // The wheel stops at the end of the list: 200 of content less the 100 that the view shows.
    EXPECT_EQ(Get<UI::ScrollView>("View").Offset(), 100);
}

TEST_F(ToolkitTest, TogglesSlidersAndInputFieldsReportTheirChanges) {
    Show(R"({"Name": "Toggle", "Components": {"RectTransform": {"Anchor": [0, 0]}, "Toggle": {}}},
            {"Name": "Slider", "Components": {"RectTransform": {"Anchor": [0, 1]}, "Slider": {"MaxValue": 8}}},
            {"Name": "Field", "Components": {"RectTransform": {}, "InputField": {"Text": "1é"}}})");
    std::ostringstream heard;
    Get<UI::Toggle>("Toggle").OnValueChanged.Add([&](bool on) { heard << "on=" << on << ' '; });
    Get<UI::Slider>("Slider").OnValueChanged.Add([&](float value) { heard << value << ' '; });
    Get<UI::InputField>("Field").OnEndEdit.Add([&](const std::string& text) { heard << "text=" << text << ' '; });

    // The slider covers x from 0 to 100, so 25 gives a quarter of 8, which is 2. The finger then
    // leaves it far to the right and below, but the slider keeps following and stops at 8.
    TouchDown({25, 900});
    TouchMove({400, 0});
    TouchUp();
    Tap({270, 480});
    // Backspace takes the whole "é", although it is two bytes long.
    Hardware.Controls.ReportKeyPress(KeyCode::Backspace);
    Hardware.Controls.ReportText(".5");
    // Tapping the toggle first ends the edit in the field, so the text is reported before the
    // toggle changes.
    Tap({50, 50});
    EXPECT_EQ(heard.str(), "2 8 text=1.5 on=1 ");
}

TEST_F(ToolkitTest, TextWrapsThenShrinksThenIsCutOff) {
    // Ten letters to a line and two lines at full size; twenty and four at the smallest.
    Show(R"({"Name": "T", "Components": {"RectTransform": {"SizeDelta": [100, 50]},
                                         "Text": {"FontSize": 20, "MinFontSize": 10}}})");
    struct Case {
        std::string Text, Letters;
        bool IsFullSize, Fits;
    };
    const std::string line(20, 'x');
    // Eleven letters without a break shrink before they are split. With 21 even the smallest size
    // is too narrow, so the word is broken. Of the 99 letters four lines of twenty fit, and the
    // last line gives up one letter for the ellipsis. A tab is a place to wrap, like a space.
    const Case cases[] = {
        {"Håll ut, sjöman", "Hållut,/sjöman", true, true},
        {"a\nb", "a/b", true, true},
        {"Breakwaters", "Breakwaters", false, true},
        {line + "y", line + "/y", false, true},
        {std::string(99, 'x'), line + "/" + line + "/" + line + "/" + line.substr(1) + "…", false, false},
        {"xxxxxxxx\tyy", "xxxxxxxx/yy", true, true},
    };
    for (const Case& each : cases) {
        Get<UI::Text>("T").SetValue(each.Text);
        EXPECT_EQ(Painted().Letters, each.Letters);
        EXPECT_EQ(Painted().FontSize == 20, each.IsFullSize) << each.Text;
        EXPECT_EQ(Get<UI::Text>("T").Fits(), each.Fits) << each.Text;
    }

    Get<UI::Text>("T").SetValue("a");
    Get<UI::Text>("T").Alignment = {1, 1};
    // The box ends at x = 320, and one letter at full size is 10 wide.
    EXPECT_EQ(Painted().LastPen, Vector2(310, 485));
}

TEST_F(ToolkitTest, NineSlicesKeepTheirCornersUntilTheyNoLongerFit) {
    WriteContent("resources/Panel.svg", R"(<svg width="48" height="48"/>)");
    Show(
        R"({"Name": "P", "Components": {"RectTransform": {}, "Image": {"Sprite": "Panel", "Border": [20, 20, 20, 20]}}})");
    EXPECT_EQ(Painted().Slices.at(0), (Rect{{220, 430}, {20, 20}}));
    // Index 4 is the middle of the nine, what remains of 100 after a border of 20 on each side.
    EXPECT_EQ(Painted().Slices.at(4), (Rect{{240, 450}, {60, 60}}));
    Get<UI::RectTransform>("P").SetWidth(10);
    // The borders need 40 but have 10, so they all shrink to a quarter, from 20 to 5. The middle
    // column has no width left and is not drawn, which leaves two columns of three.
    EXPECT_EQ(Painted().Slices.size(), 6u);
    EXPECT_EQ(Painted().Slices.at(0).Size, Vector2(5, 5));
}

}  // namespace
