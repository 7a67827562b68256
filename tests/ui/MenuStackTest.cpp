/*
 * Tests the stack of menus in a running engine. The fixture writes a template with two recording
 * menus, a blocker and a dialog, instantiates it and hands its manager the input manager. A test
 * then requests changes, runs a frame, and compares the calls the menus noted with what is visible
 * and where input is blocked. Requests take effect within the frame, so most checks come after
 * one.
 */
#include <fmt/core.h>

#include "app/GlobalData.h"
#include "app/input/InputManager.h"
#include "app/input/InputRegion.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchRouter.h"
#include "support/EngineTest.h"
#include "ui/UIComponents.h"
#include "ui/framework/UIManager.h"

using namespace Pelmor::KGUI;

namespace {

// The probes append to this, and CallsOfNextFrame empties it.
RunLocal<std::string> Calls;

/// Writes down what the stack does to it.
class Probe : public Menu {
public:
    using Menu::OnActive;
    using Menu::OnInactive;

    // Each override notes the call before it passes it on, so that calls made from inside the base
    // method are listed after it.
    void Show() override {
        Note("show");
        Menu::Show();
    }
    void Hide() override {
        Note("hide");
        Menu::Hide();
    }
    void OnActive() override {
        Note("active");
        Menu::OnActive();
    }
    void OnInactive() override {
        Note("inactive");
        Menu::OnInactive();
    }

private:
    // Gives "A.show " with a space at the end, which the expected texts have too.
    void Note(std::string_view call) { *Calls += fmt::format("{}.{} ", Object().Name(), call); }
};

// On the screen of 540 by 960, OnA is near the bottom left corner, where A is anchored, and OnB
// near the top right, where B is. OnNeither lies midway along the bottom edge.
constexpr Vector2 OnA{20, 20}, OnB{520, 940}, OnNeither{270, 20};

// A is set to show while inactive and B is not, which the visibility checks rely on. The null
// ahead of the two atlases makes every sprite lookup get past an empty entry.
constexpr std::string_view RootJson = R"({
  "Components": {
    "Canvas": {"ReferenceSize": [1440, 2560]},
    "UIManager": {
      "_Menus": [{"UID": "A", "Menu": "A"}, {"UID": "B", "Menu": "B"}],
      "_PelmorInputFullScreenBlocker": "Blocker", "_Dialog": "Dialog",
      "SpriteAtlases": [null, "First", "Second"]
    }
  },
  "Children": [
    {"Name": "Dialog", "Template": "UI/Screens/Dialog"},
    {"Name": "A", "Components": {"RectTransform": {"Anchor": [0, 0]}, "InputRegion": {},
                                 "Probe": {"_ShowWhenInactive": true}}},
    {"Name": "B", "Components": {"RectTransform": {"Anchor": [1, 1]}, "InputRegion": {}, "Probe": {}}},
    {"Name": "Blocker", "Components": {"Image": {}, "InputRegion": {}}}
  ]
})";

class MenuStack : public EngineTest {
protected:
    MenuStack() {
        UseShippedContent();
        // "Go" is in both atlases with different sprites, so the sprite found tells which atlas
        // answered. "Stop" is in the second alone.
        WriteContent("resources/First.atlas.json", R"({"Go": "UI/Icons/Play"})");
        WriteContent("resources/Second.atlas.json", R"({"Go": "UI/Icons/Fast", "Stop": "UI/Icons/Pause"})");
        // The template names its components by these names, so they are registered before it is
        // loaded.
        RegisterUIComponents();
        ComponentRegistry::Add<InputRegion>("InputRegion");
        ComponentRegistry::Add<Probe>("Probe");
        Touches = &GameObject::Create("Input").AddComponent<InputManager>();
        Touches->Initialize();
        Load(RootJson);
    }

    void Load(std::string_view json) {
        WriteContent("resources/Root.template.json", json);
        // Root may have been loaded before with other text, so what is unused is dropped before it
        // is loaded again.
        Resources::UnloadUnused();
        Menus = Resources::Load<ObjectTemplate>("Root")->Instantiate().GetComponent<UIManager>();
        Menus->Initialize(Touches);
    }

    std::string CallsOfNextFrame() {
        // Notes from before the frame are thrown away.
        Calls->clear();
        RunFrames();
        return *Calls;
    }

    bool IsVisible(std::string_view path) const { return Menus->Object().FindChild(path)->ActiveInHierarchy(); }
    std::string TextAt(std::string_view path) const {
        return Menus->Object().FindChild(path)->GetComponent<UI::Text>()->Value();
    }
    // Goes through the device's touch input and takes two frames, one for the press and one for
    // the release.
    void TapOn(std::string_view path) { Tap(UI::ScreenRectOf(*Menus->Object().FindChild(path)).Center()); }

    InputManager* Touches = nullptr;
    UIManager* Menus = nullptr;
};

TEST_F(MenuStack, ChangesAtTheEndOfTheFrameInTheOrderOfTheRequests) {
    EXPECT_EQ(Menus->ShowMenu<Probe>("A"), Menus->GetMenu<Probe>("A"));
    // B is a Probe and no BasicDialog, so the typed result is null; the push itself still happens,
    // as the next frame shows.
    EXPECT_EQ(Menus->PushMenu<BasicDialog>("B"), nullptr);
    EXPECT_EQ(Menus->ActiveUID(), "");
    EXPECT_FALSE(IsVisible("A"));

    // The requests are played one after the other and not merged: A becomes active for a moment
    // before B covers it.
    EXPECT_EQ(CallsOfNextFrame(), "A.show A.active A.inactive B.show B.active ");
    EXPECT_TRUE(Menus->IsActive("B"));
    EXPECT_FALSE(Menus->IsActive("A"));
    EXPECT_TRUE(Menus->HasStack());

    Menus->ShowMenu("B");
    // ShowMenu empties the stack from the top down and then shows B afresh, though B was on top
    // already. A was inactive, so it is just hidden.
    EXPECT_EQ(CallsOfNextFrame(), "B.inactive B.hide A.hide B.show B.active ");
    EXPECT_FALSE(Menus->HasStack());

    Menus->PopActive();
    // One menu is left, so this second pop meets an empty stack. It adds no call and logs no
    // error.
    Menus->PopActive();
    EXPECT_EQ(CallsOfNextFrame(), "B.inactive B.hide ");
    EXPECT_FALSE(Touches->IsInsideBlockedInput(OnB));
    EXPECT_TRUE(Hardware.Log.Errors().empty());
}

TEST_F(MenuStack, OnlyTheTopMenuBlocksTheGame) {
    Menus->ShowMenu("A");
    Menus->PushMenu("B");
    RunFrames();
    EXPECT_TRUE(IsVisible("A"));
    // A is still visible beneath B but blocks no input, since B is the active menu.
    EXPECT_FALSE(Touches->IsInsideBlockedInput(OnA));
    EXPECT_TRUE(Touches->IsInsideBlockedInput(OnB));

    Menus->PopActive();
    // A was never hidden, so it becomes active again without a new "show".
    EXPECT_EQ(CallsOfNextFrame(), "B.inactive B.hide A.active ");
    EXPECT_TRUE(Touches->IsInsideBlockedInput(OnA));
    EXPECT_FALSE(Touches->IsInsideBlockedInput(OnB));

    Menus->ShowMenu("B");
    Menus->PushMenu("A");
    RunFrames();
    // The other way round, B disappears under A, as it lacks _ShowWhenInactive.
    EXPECT_FALSE(IsVisible("B"));

    Menus->ActivateFullScreenBlocker(true);
    // Input is now blocked even away from both menus, while the blocker's image stays hidden.
    EXPECT_TRUE(Touches->IsInsideBlockedInput(OnNeither));
    EXPECT_FALSE(IsVisible("Blocker"));
}

TEST_F(MenuStack, IgnoresUnknownMenus) {
    // UIDs are compared with their case: "a" does not find "A".
    EXPECT_EQ(Menus->ShowMenu("a"), nullptr);
    EXPECT_EQ(Menus->PushMenu("C"), nullptr);
    EXPECT_EQ(Menus->GetMenu<Probe>("C"), nullptr);
    EXPECT_EQ(CallsOfNextFrame(), "");
    EXPECT_TRUE(Hardware.Log.Errors().empty());
}

TEST_F(MenuStack, ReportsAFaultyTemplateAndGoesOn) {
    // Bare has no widget component, and neither a blocker nor a dialog is named.
    Load(R"({"Components": {"UIManager": {"_Menus": [{"UID": "Bare", "Menu": "Bare"}, {"UID": "A", "Menu": "A"}]}},
             "Children": [{"Name": "Bare"}, {"Name": "A", "Components": {"Probe": {}}}]})");
    Menus->ShowMenu("A");
    Menus->ShowMenu("Bare");
    Menus->PushMenu("Bare");
    Menus->ShowFullScreenBlocker(true);
    // Without a dialog this has nothing to open; the test asks that the engine goes on.
    Menus->ShowButton("Title", "Text", "Ok", nullptr);
    RunFrames();

    EXPECT_TRUE(Menus->IsActive("A"));
    for (const char* line : {"Menu item Bare (0) does not have Pelmor.KGUI.BaseWidget component",
                             "Widget Bare (0) is not Pelmor.KGUI.Menu component", "ShowMenu with null menu!",
                             "FullScreenBlocker is null"}) {
        // Bare is both shown and pushed, yet each message is expected just once.
        EXPECT_EQ(Hardware.Log.Count(line), 1) << line;
    }
}

TEST_F(MenuStack, AGameScreenOutsideTheGamesStackIsReportedAndGoesOn) {
    GameObject::Create("Boot").AddComponent<GlobalData>();
    // Only what is logged from here on counts towards the three errors expected below.
    Hardware.Log.Lines.clear();
    Load(
        R"({"Name": "Stack", "Components": {"Canvas": {"ReferenceSize": [1440, 2560]}, "UIManager": {"_Menus": [{"UID": "Dev", "Menu": "Dev"}]}},
             "Children": [{"Name": "Dev", "Template": "UI/Dev/Developer"}]})");
    Menus->ShowMenu("Dev");
    RunFrames();
    TapOn("Dev/SafeArea/Card/Back");
    Menus->PopActive();
    RunFrames();

    EXPECT_FALSE(IsVisible("Dev"));
    // On showing, on the press and on leaving.
    EXPECT_EQ(Hardware.Log.Errors(),
              std::vector<std::string>(3, "[PelmorAssert]-ERR -Resource: Stack/Dev is outside a TL_UIManager"));
}

TEST_F(MenuStack, TakesASpriteFromTheFirstAtlasThatHasIt) {
    // A sprite bears the last part of its path. "Play" comes from the first atlas; the second
    // would have given "Fast".
    EXPECT_EQ(Menus->GetSpriteFromAtlas("Go")->Name(), "Play");
    EXPECT_EQ(Menus->GetSpriteFromAtlas("Stop")->Name(), "Pause");
    EXPECT_EQ(Menus->GetSpriteFromAtlas("Wait"), nullptr);
    EXPECT_TRUE(Logged("Couldn't find sprite in atlas: Wait"));
}

TEST_F(MenuStack, TheDialogRunsOneActionAndThenCloses) {
    std::string chosen;
    const auto choose = [&](std::string name) {
        // Notes the name if the dialog is still open while the action runs, so a dialog that
        // closed first would show up as "too late".
        return [&, name] { chosen += Menus->Dialog()->IsOpen() ? name : "too late"; };
    };

    // Replaced by the next call before any press, so its action must never run.
    Menus->ShowButton("First", "", "Ok", choose("replaced"));
    Menus->ShowButton("Leave?", "The tide is out.", "Stay", choose("left "), "Go", choose("right "));
    EXPECT_EQ(TextAt("Dialog/Title"), "Leave?");
    EXPECT_EQ(TextAt("Dialog/Row/DialogRight/Label"), "Go");
    // Two actions use the left and right buttons; a single one, further down, uses the centre
    // button.
    EXPECT_EQ(UI::PressableButtons().size(), 2u);
    EXPECT_TRUE(Touches->IsInsideBlockedInput(OnNeither));
    TapOn("Dialog/Row/DialogRight");
    // The first tap closed the dialog, so this one must run nothing: "right " appears once in the
    // result.
    TapOn("Dialog/Row/DialogRight");

    Menus->ShowButton("Note", "", "Ok", choose("centre "));
    EXPECT_EQ(UI::PressableButtons().size(), 1u);
    TapOn("Dialog/Row/DialogCenter");

    EXPECT_EQ(chosen, "right centre ");
    EXPECT_FALSE(Menus->Dialog()->IsOpen());
    EXPECT_FALSE(IsVisible("Blocker"));
    EXPECT_FALSE(Touches->IsInsideBlockedInput(OnNeither));
}

}  // namespace
