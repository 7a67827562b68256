/*
 * Walks through the menus by touches and compares one line of text, the screen on top with its
 * pressable buttons, with what should be there. Around this it checks that settings, configuration
 * values and templates with pieces missing lead to usable screens, and that a double touch acts
 * once. Most tests write their configuration or content first and then Boot, because the game
 * takes both up at its start. The layout tests show each menu on several screen shapes and measure
 * every text and button.
 */
#include <algorithm>

#include <fmt/format.h>

#include "app/GlobalData.h"
#include "app/audio/AudioSystem.h"
#include "app/input/InputManager.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchRouter.h"
#include "game/levels/LevelManager.h"
#include "game/sim/GameSimMode.h"
#include "scenarios/GameTest.h"
#include "ui/screens/TL_UIManager.h"
#include "ui/screens/UI_PlayGame.h"

namespace {

using Settings = std::vector<std::pair<std::string, std::string>>;

// Helpers that press, wait a few frames and return the resulting view, so that a step and its
// outcome fit on one line. The expected views list the buttons in order, so a changed order fails
// as well.
class Screens : public GameTest {
protected:
    // Asked for anew on each call, so that it is also right after a Boot.
    static TL_UIManager& Menus() { return *GlobalData::Singletons().UIMgr(); }

    /// On the card of a screen.
    template <class T>
    static T& Find(std::string_view screen, std::string_view path) {
        // A path of "Sound/Cross" on "Settings" means "Settings/SafeArea/Card/Sound/Cross". The
        // screen need not be the one on top.
        const Ref<GameObject> object = Menus().Object().FindChild(fmt::format("{}/SafeArea/Card/{}", screen, path));
        return *Ref<T>(object->GetComponent<T>());
    }

    // Searches just the buttons that can be pressed at this moment; one that is hidden or covered
    // counts as missing and throws.
    static UI::Button& Pressable(std::string_view name) {
        for (UI::Button* button : UI::PressableButtons()) {
            if (button->Object().Name() == name) return *button;
        }
        throw DriveError(fmt::format("there is no button {}", name));
    }

    /// The screen on top and what can be pressed: "Pause: Quit Resume Settings".
    std::string View() const { return fmt::format("{}: {}", Game->Screen(), fmt::join(State().Buttons, " ")); }

    std::string Press(std::string_view button) {
        Game->Tap(button);
        // Gives the screens time to change before they are described.
        Game->RunFrames(10);
        return View();
    }

    static Rect RectOf(std::string_view button) { return UI::ScreenRectOf(Pressable(button).Object()); }

    /// Two touches on one spot, whatever has come to lie there by the second.
    std::string PressTwice(std::string_view button) { return TouchTwice(RectOf(button), 5); }

    std::string TouchTwice(const Rect& area, int framesBetween) {
        // The layout and the touches count y from opposite ends of the screen.
        const Vector2 spot = FlipVertically(area.Center());
        // Keeps the first touch clear of whatever was pressed before, so that only the second can
        // be taken for a repeat.
        RunSeconds(0.5f);
        Stroke({spot});
        Game->RunFrames(framesBetween);
        Stroke({spot});
        Game->RunFrames(10);
        return View();
    }

    // Calls the button itself, past the routing of touches. No frame lies between the calls, so a
    // guard that needs time to pass or a screen to change does not help here.
    std::string PressTwiceInOneFrame(std::string_view name) {
        UI::Button& button = Pressable(name);
        button.OnTap();
        button.OnTap();
        Game->RunFrames(10);
        return View();
    }

    void CrashAndWait() {
        CrashTwoBoats();
        // Long enough for the crash to play out and the next screen to come up.
        RunSeconds(4.5f);
    }

    void BootWith(const Settings& settings) {
        // Cleared before the start, so that the errors of this start are kept and those of earlier
        // ones are not counted again.
        Hardware.Log.Lines.clear();
        Configure(settings);
        Boot();
    }

    int Recorded(std::string_view text) const {
        const std::string lines = ReadTestFile(DataPath("analytics.jsonl"));
        int count = 0;
        // Moves on by one character after each find; a text that does not occur gives 0.
        for (size_t at = lines.find(text); at != std::string::npos; at = lines.find(text, at + 1)) ++count;
        return count;
    }

    const std::string Title = "MainMenu: Play Levels Settings Info";
    const std::string Playing = "GameSim: Speed Pause";
    const std::string Paused = "Pause: Quit Resume Settings";
    const std::string Over = "GameOver: Left Center";
    const std::vector<std::string> None{};
};

TEST_F(Screens, AllAreReachedAndLeftByTouches) {
    Boot();
    EXPECT_EQ(View(), Title);
    // The harbour that is already loaded, here level 1, has no button in the list.
    EXPECT_EQ(Press("Levels"), "LevelSelect: Back Level2 Level3 Level4 Level5");
    EXPECT_EQ(Press("Back"), Title);
    EXPECT_EQ(Press("Info"), "Info: Back Privacy");
    EXPECT_EQ(Press("Back"), Title);
    EXPECT_EQ(Press("Settings"), "Settings: Back Sound Quality");
    EXPECT_EQ(Press("Back"), Title);
    EXPECT_EQ(Press("Play"), Playing);
    EXPECT_EQ(Press("Pause"), Paused);
    EXPECT_EQ(Press("Settings"), "Settings: Back Sound Quality");
    // Settings leads back to the screen it was opened from, which is the pause here and was the
    // main menu above.
    EXPECT_EQ(Press("Back"), Paused);
    EXPECT_EQ(Press("Resume"), Playing);

    DeliverCargo();
    CrashAndWait();
    EXPECT_EQ(View(), "Continue: Left Right");
    EXPECT_EQ(Press("Left"), Over);
    EXPECT_EQ(Find<UI::Text>("GameOver", "Cargo/Value").Value(), std::to_string(State().Score));
    // The best score still shows the record from before this game, although cargo was delivered in
    // it.
    EXPECT_EQ(Find<UI::Text>("GameOver", "Best/Value").Value(), "0");
    EXPECT_EQ(Press("Center"), Playing);
    Press("Pause");
    EXPECT_EQ(Press("Quit"), Title);

    EXPECT_EQ(Errors(), None);
    for (const char* name :
         {"UI_LevelSelect", "UI_GameInfo", "UI_PlayGame", "UI_Pause", "UI_Continue", "UI_GameOver"}) {
        EXPECT_GT(Recorded(name), 0) << name;
    }
}

TEST_F(Screens, TheTemplateAloneGivesAWayThroughTheGame) {
    // A path with no file behind it, so the game has nothing but its templates to go by.
    Host.ConfigSource = Folder.Path() + "/missing.json";
    Boot();
    EXPECT_EQ(View(), Title);
    Press("Play");
    EXPECT_EQ(Press("Pause"), Paused);
    Press("Resume");
    CrashAndWait();
    // Without a configuration, the crash leads straight to the game over screen.
    EXPECT_EQ(View(), Over);
    EXPECT_EQ(Press("Left"), Title);

    Hardware.Log.Lines.clear();
    // Nothing leads to this screen here, so it is put up by hand. It offers the one way on and no
    // video.
    Menus().PushMenu("Continue");
    Game->RunFrames();
    EXPECT_EQ(View(), "Continue: Left");
    EXPECT_EQ(Press("Left"), Over);
    EXPECT_EQ(Hardware.Log.Count("UI_Continue.ToggleAdWatchButton"), 0);
}

TEST_F(Screens, SettingsTakeEffectAndSurviveARestartEvenFromTheirScreen) {
    // One flag serves for both settings, because the test switches them together. A cross is shown
    // on what is off.
    const auto expectSettings = [&](bool on) {
        EXPECT_EQ(GlobalData::Singletons().Audio->IsMuted(), !on);
        EXPECT_EQ(Hardware.Screen.Shadows, on ? ShadowQuality::HardOnly : ShadowQuality::Disabled);
        EXPECT_EQ(Find<UI::Image>("Settings", "Sound/Cross").IsActiveAndEnabled(), !on);
        EXPECT_EQ(Find<UI::Image>("Settings", "Quality/Cross").IsActiveAndEnabled(), !on);
    };
    Play();
    Drive("tap Pause\ntap Settings");
    expectSettings(true);
    Drive("tap Sound\ntap Quality");
    expectSettings(false);
    Press("Back");

    // Starts again without leaving the game properly, so the settings must come from what was
    // saved.
    Boot();
    Press("Settings");
    expectSettings(false);
    Drive("tap Sound\ntap Quality");
    expectSettings(true);
    // Kept at once, for a game that is killed here and never takes its way out.
    const std::string saved = ReadTestFile(DataPath("Data/prefs.data"));
    EXPECT_NE(saved.find(R"("SoundEnabled":true)"), std::string::npos) << saved;
    EXPECT_NE(saved.find(R"("HighQuality":true)"), std::string::npos) << saved;

    // Closed on the screen, which is then never left.
    Boot();
    Press("Settings");
    expectSettings(true);
}

TEST_F(Screens, ChoosingALevelLoadsItAndOnlyTheFirstChoiceCounts) {
    Boot();
    // Hides level 2, the second entry. No Boot follows in this test, so it stays hidden in the
    // later list too.
    GlobalData::Singletons().LevelMgr->Manifest().Levels[1].Show = false;
    EXPECT_EQ(Press("Levels"), "LevelSelect: Back Level3 Level4 Level5");
    // Both choices fall into one frame, before the screen can change, and the first has to win.
    Pressable("Level4").OnTap();
    Pressable("Level5").OnTap();
    // Waiting for the loading screen first makes sure that the main menu which follows is the one
    // after the load.
    Game->RunUntilScreen("Loading");
    Game->RunUntilScreen("MainMenu");
    EXPECT_EQ(State().Level, 4);

    // The list leaves out the harbour now loaded, so level 4 is gone and level 1 is back.
    EXPECT_EQ(Press("Levels"), "LevelSelect: Back Level1 Level3 Level5");
    Press("Level1");
    EXPECT_EQ(State().Level, 1);
    EXPECT_EQ(Errors(), None);
}

TEST_F(Screens, TheCreditsAreBuiltAfreshAndThePrivacyPolicyNeedsTheNetwork) {
    std::vector<std::string> opened;
    Host.OpenBrowser = [&](const std::string& address) {
        opened.push_back(address);
        return true;
    };
    WriteContent("resources/Config/credits.json",
                 R"({"Sections": [{"Group": "Équipe", "People": [{"Name": "Ann"}]}]})");
    Boot();
    // Opened twice, since a list that was added to and not rebuilt would show the names double.
    Drive("tap Info\ntap Back\ntap Info");
    std::string credits;
    for (const UI::Text* text :
         Find<UI::ScrollView>("Info", "Credits/List").Object().GetComponentsInChildren<UI::Text>()) {
        credits += text->Value() + "|";
    }
    // The group's name is put in capitals, including the accented letter, and the heading and the
    // footer frame the list.
    EXPECT_EQ(credits, "Credits|ÉQUIPE|Ann\n|Thank you for playing!|");

    Hardware.Facts.Reachability = NetworkReachability::NotReachable;
    // Without a network a dialog comes up in place of the browser, and its button is the only one
    // that can be pressed.
    EXPECT_EQ(Press("Privacy"), "Info: DialogCenter");
    EXPECT_EQ(Press("DialogCenter"), "Info: Back Privacy");
    EXPECT_EQ(opened, None);

    Hardware.Facts.Reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    // Two quick touches, but one page opened.
    PressTwice("Privacy");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].starts_with("https://") && opened[0].ends_with("/privacy/privacy-policy-app.html"));
}

TEST_F(Screens, TheSpeedButtonPicturesTheOtherSpeedAndAGameResumesAtNormalSpeed) {
    // The name of the picture on the speed button, which shows the speed that a press would bring.
    const auto picture = [] {
        return Pressable("Speed").Object().FindChild("Face/Icon")->GetComponent<UI::Image>()->Picture->Name();
    };
    Play();
    EXPECT_EQ(picture(), "Fast");
    Press("Speed");
    EXPECT_EQ(picture(), "Play");
    // The first round starts from the fast speed and the second from the normal one; both must
    // come back at normal speed.
    for (int round = 0; round < 2; ++round) {
        Press("Pause");
        Press("Resume");
        EXPECT_FALSE(Game->Sim().GetGameState().IsFastForwarding);
        EXPECT_EQ(picture(), "Fast");
    }

    Drive("app pause\nframes 1");
    // While the app itself is paused, the button must not set the game going again.
    EXPECT_EQ(Press("Resume"), Paused);
    Drive("app resume");
    EXPECT_EQ(Press("Resume"), Playing);

    // A speed the display does not know is logged, and the picture stays as it was.
    Menus().GetMenu<UI_PlayGame>("GameSim")->SetSpeed(2);
    EXPECT_TRUE(Logged("Invalid game speed for UI: 2"));
    EXPECT_EQ(picture(), "Fast");
}

TEST_F(Screens, TheDisplayAtTheBottomGivesAPlayableGame) {
    BootWith({{"TL_UI_PlayGame_HUDOnBottom", "true"}});
    Play();
    const Pelmor::Input::InputManager& input = *GlobalData::Singletons().InputMgr;
    // Touches count y from the bottom, so the display now keeps the strip at y = 10 from the boats
    // and leaves the top, y = 950, to them.
    EXPECT_TRUE(input.IsInsideBlockedInput({270, 10}));
    EXPECT_FALSE(input.IsInsideBlockedInput({270, 950}));
    EXPECT_FLOAT_EQ(Menus().GetMenu<UI_PlayGame>("GameSim")->GetHUDGameBounds().y, 72);

    DeliverCargo();
    // The parent of the pause button tells which of the two bars is in use.
    const GameObject& bar = *Pressable("Pause").Object().Parent();
    EXPECT_EQ(bar.Name(), "Bottom");
    EXPECT_EQ(bar.FindChild("Cargo/Value")->GetComponent<UI::Text>()->Value(), std::to_string(State().Score));
    Press("Speed");
    EXPECT_TRUE(Game->Sim().GetGameState().IsFastForwarding);
    EXPECT_EQ(Press("Pause"), Paused);
    EXPECT_EQ(Errors(), None);
}

TEST_F(Screens, AScreenGoesOnWithoutWhatItsTemplateLacks) {
    // Each case replaces one piece of a shipped template, presses its way to the spot where that
    // piece would be needed, and names the single error and the view that should result.
    const struct {
        std::string Screen;
        std::string_view From, To;
        Settings Config;
        std::vector<std::string> Presses;
        const char* Lacking;
        const char* Seen;
    } cases[] = {
        {"Info",
         R"("SafeArea/Card/CreditsEnds/Heading")",
         "null",
         {},
         {"Info", "Back", "Info", "Back"},
         "UI/Info lacks _CreditsTitle",
         "MainMenu: Play Levels Settings Info"},
        {"Info",
         R"("SafeArea/Card/CreditsEnds/Footer")",
         "null",
         {},
         {"Info", "Back", "Info"},
         "UI/Info lacks _CreditsFooter",
         "Info: Back Privacy"},
        {"Info",
         R"({"RectTransform": {"Margins": [20, 8, 20, 8]}})",
         R"({"RectTransform": {"Margins": [20, 8, 20, 8]}, "ScrollView": {"Content": null}})",
         {},
         {"Info", "Back"},
         "UI/Info lacks _CreditsSection.Content",
         "MainMenu: Play Levels Settings Info"},
        {"LevelSelect",
         R"("Template": "UI/Shared/List")",
         R"("Template": "UI/Shared/List", "Components": {"ScrollView": {"Content": null}})",
         {},
         {"Levels"},
         "UI/LevelSelect lacks _LevelView.Content",
         "LevelSelect: Back"},
        {"GameSim",
         R"("SafeArea/Top")",
         "null",
         {{"TL_UI_PlayGame_HUDOnBottom", "true"}},
         {"Play", "Pause"},
         "UI/GameSim lacks _TopHUD",
         "Pause: Quit Resume Settings"},
        {"GameSim",
         R"("SafeArea/Bottom")",
         "null",
         {{"TL_UI_PlayGame_HUDOnBottom", "true"}},
         {"Play", "Pause"},
         "UI/GameSim lacks _BottomHUD",
         "Pause: Quit Resume Settings"},
        {"GameSim",
         R"("SafeArea/Top/Pause")",
         "null",
         {},
         {"Play", "Speed"},
         "UI/GameSim lacks _PauseButton",
         "GameSim: Speed Pause"},
        {"Loading",
         R"({"_ProgressBar": "Fill"})",
         "{}",
         {},
         {},
         "UI/Loading/SafeArea/Progress lacks _ProgressBar",
         "MainMenu: Play Levels Settings Info"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Lacking);
        const std::string path = "resources/UI/Screens/" + test.Screen + ".template.json";
        const std::string shipped = ReadTestFile(Hardware.Facts.ContentFolder + "/" + path);
        std::string lacking = shipped;
        // Fails when the shipped template no longer contains the text, as the case would otherwise
        // run with nothing taken out.
        ASSERT_NE(lacking.find(test.From), std::string::npos);
        // Replaces the first occurrence, and has to be written before the game starts.
        WriteContent(path, lacking.replace(lacking.find(test.From), test.From.size(), test.To));
        BootWith(test.Config);
        for (const std::string& button : test.Presses) Press(button);
        RunSeconds(1);
        EXPECT_EQ(View(), test.Seen);
        // Exactly one error, even where the screen is opened twice: neither a repeat nor a
        // follow-up may be logged.
        EXPECT_EQ(Errors(), std::vector{"[PelmorAssert]-ERR -Resource: " + std::string(test.Lacking)});
        // Puts the shipped text back, so that the next case lacks just its own piece.
        WriteContent(path, shipped);
    }
}

TEST_F(Screens, AButtonPressedTwiceQuicklyActsOnce) {
    Boot();
    for (const std::string button : {"Levels", "Info", "Settings"}) {
        // What a single press leads to is the measure for the double one.
        const std::string once = Press(button);
        // The second touch lands on the main menu, or on its way there, and must not press what
        // lies under it.
        EXPECT_EQ(PressTwice("Back"), Title);
        EXPECT_EQ(PressTwice(button), once);
        Press("Back");

        PressTwiceInOneFrame(button);
        EXPECT_EQ(Press("Back"), Title);
        // Opened anew, so that Back can be tried with two calls in one frame as well.
        Press(button);
        EXPECT_EQ(PressTwiceInOneFrame("Back"), Title);
    }
    // A second touch on Info's way in could have reached its Privacy button, and this shows that
    // none did.
    EXPECT_FALSE(Logged("privacy policy"));

    EXPECT_EQ(PressTwice("Play"), Playing);
    // The view alone would not tell whether the game had been started twice.
    EXPECT_EQ(Recorded("LevelStart"), 1);
    EXPECT_EQ(PressTwice("Pause"), Paused);
    EXPECT_EQ(PressTwice("Resume"), Playing);
    CrashAndWait();
    // Left stands on both Continue and GameOver, so a second touch that counted would run on to
    // the main menu.
    EXPECT_EQ(PressTwice("Left"), Over);
    EXPECT_EQ(PressTwice("Left"), Title);
    EXPECT_EQ(Errors(), None);
}

TEST_F(Screens, ADoubleTapDoesNotPressWhatTheNextScreenPutsUnderTheFinger) {
    // Touches the middle of the area that a button shares with one on the following screen. If
    // they share none, the text returned matches no view and the test fails, where a touch
    // elsewhere would prove nothing.
    const auto touchTwiceOver = [&](std::string_view button, const Rect& next) {
        const Rect shared = RectOf(button).Intersection(next);
        // The second touch comes later than in PressTwice, 12 frames after the first in place of
        // 5, to meet the next screen.
        return shared.IsEmpty() ? "the buttons lie apart" : TouchTwice(shared, 12);
    };
    Boot();
    // Measured now, while Play can be pressed; later it serves as the place to touch from other
    // screens.
    const Rect play = RectOf("Play");
    Press("Levels");
    EXPECT_EQ(touchTwiceOver("Level4", play), Title);
    EXPECT_EQ(State().Level, 4);

    Drive("tap Play\nuntil GameSim\ntap Pause");
    EXPECT_EQ(touchTwiceOver("Quit", play), Title);

    Play();
    CrashAndWait();
    Press("Left");
    EXPECT_EQ(touchTwiceOver("Left", play), Title);
}

// A second request would be refused, and a refusal counts as a video watched to its end.
TEST_F(Screens, PressingWatchTwiceEarnsNoContinue) {
    Play();
    CrashAndWait();
    PressTwiceInOneFrame("Right");
    RunSeconds(1);
    // One video is open and waits to be closed, and the game below is still over.
    EXPECT_EQ(View(), "Continue: AdClose");
    EXPECT_EQ(State().State, "GameOver");
}

TEST_F(Screens, GameOverOptionsAreUsedOrCorrected) {
    // The pictures are those of the buttons in the order of the view. A null error means that the
    // options are taken as they are; the other rows expect the message and the corrected buttons.
    const struct {
        bool ContinueScreen;
        std::string Left, Center, Right;
        bool ShowRight;
        const char* Pictures;
        const char* Error;
    } cases[] = {
        {true, "Retry", "MainMenu", "", false, "Retry Home", nullptr},
        {false, "WatchAd", "Retry", "MainMenu", true, "Video Retry Home", nullptr},
        {true, "MainMenu", "WatchAd", "Retry", false, "Home Retry", "options are set to WatchAd but"},
        {false, "Retry", "MainMenu", "", true, "Home Video Retry", "right () options are not set to WatchAd but"},
        {true, "Retry", "Retry", "", false, "Home Retry",
         "left (Retry), center (Retry), and/or right () options are EQUAL!!"},
        {true, "", "", "", false, "Home Retry", "options are EQUAL!!"},
        {true, "retry", "MainMenu", "", false, "Home Home", "The option Unknown does not exist for UI_GameOver!"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Left + "," + test.Center + "," + test.Right);
        BootWith({{"TL_UIManager_ShouldShowContinueScreen", fmt::to_string(test.ContinueScreen)},
                  {"TL_UI_GameOver_SetLeftOption", test.Left},
                  {"TL_UI_GameOver_SetCenterOption", test.Center},
                  {"TL_UI_GameOver_SetRightOption", test.Right},
                  {"TL_UI_GameOver_ShowRight", fmt::to_string(test.ShowRight)}});
        // Put up directly, as the options do not depend on a game having been played.
        Menus().PushMenu("GameOver");
        Game->RunFrames();

        std::vector<std::string> pictures;
        for (const std::string& button : State().Buttons) {
            pictures.push_back(Find<UI::Image>("GameOver", "Row/" + button + "/Icon").Picture->Name());
        }
        EXPECT_EQ(fmt::to_string(fmt::join(pictures, " ")), test.Pictures);
        // With an error expected, only that message is looked for; without one, the log has to be
        // free of errors.
        EXPECT_TRUE(test.Error ? Logged(test.Error) : Errors().empty());
    }
}

TEST_F(Screens, ALoneButtonTakesTheMiddle) {
    BootWith({{"TL_UI_Pause_ShowLeft", "false"},
              {"TL_UI_Continue_ShowLeft", "false"},
              {"TL_UI_Continue_LeftOption", ""},
              {"TL_UI_GameOver_ShowCenter", "false"}});
    for (const auto& [screen, button] :
         {std::pair{"Pause", "Row/Resume"}, {"Continue", "Right"}, {"GameOver", "Row/Left"}}) {
        // Half of the screen's 540 pixels, whether the button stands in a row or directly on the
        // card.
        EXPECT_NEAR(Find<UI::RectTransform>(screen, button).ScreenRect().Center().x, 270, 0.01f) << screen;
    }
    EXPECT_LT(Distance(Find<UI::RectTransform>("GameOver", "Row/Left").LocalPosition(), {3.71f, 111.9f}), 0.01f);
    EXPECT_EQ(Errors(), None);
}

TEST_F(Screens, TheContinueButtonsFollowTheirConfiguration) {
    BootWith({{"TL_UI_Continue_LeftOption", "WatchAd"},
              {"TL_UI_Continue_LeftText", "Sail on"},
              {"TL_UI_Continue_LeftColor", "#FF000080"},
              {"TL_UI_Continue_RightOption", "GameOver"},
              {"TL_UI_Continue_RightText", "Give up"},
              {"TL_UI_Continue_RightColor", "seasick"}});
    Play();
    CrashAndWait();
    const UI::ColorSet& colors = Pressable("Left").Colors;
    // The configured colour keeps its half transparency in the normal state. The other two are
    // opaque and darker, at 95 % and 90 % of red: 255 becomes 242 (F2) and 230 (E6).
    EXPECT_EQ(colors.Normal.ToHtml() + colors.Highlighted.ToHtml() + colors.Pressed.ToHtml(),
              "#FF000080#F20000FF#E60000FF");
    // "seasick" is not a colour, and the button comes out green.
    EXPECT_EQ(Pressable("Right").Colors.Normal.ToHtml(), "#00FF00FF");
    EXPECT_EQ(Find<UI::Text>("Continue", "Left/Label").Value(), "Sail on");
    EXPECT_EQ(Find<UI::Text>("Continue", "Right/Label").Value(), "Give up");
    EXPECT_EQ(Press("Right"), Over);

    BootWith({{"TL_UI_Continue_RightOption", "Retry"}});
    // Retry is an option of the game over screen but not of this one.
    EXPECT_TRUE(Logged("The option Retry does not exist for UI_Continue!"));
    Menus().PushMenu("Continue");
    Game->RunFrames();
    EXPECT_TRUE(Logged("The ad watch button is NULL!!!"));
}

// The height of a screen 540 pixels wide, and the strips at its top and bottom that lie outside
// the safe area.
struct Shape {
    int Height;
    int TopInset, BottomInset;
};

// GoogleTest finds this by its name and argument type and uses it to print the parameter of a
// failed test, such as "540x1200Notched", in place of raw bytes.
void PrintTo(const Shape& shape, std::ostream* stream) {
    *stream << "540x" << shape.Height << (shape.TopInset > 0 ? "Notched" : "");
}

// Runs each layout test on every shape, with the measures of the screen set before the game
// starts.
class ScreenLayout : public Screens, public testing::WithParamInterface<Shape> {
protected:
    // The least width and height of a button, in pixels.
    static constexpr float SmallestTarget = 44;

    ScreenLayout() {
        SetScreenSize(540, GetParam().Height);
        Hardware.Screen.TopInset = GetParam().TopInset;
        Hardware.Screen.BottomInset = GetParam().BottomInset;
    }

    void CheckEveryScreen() {
        auto& display = *Menus().GetMenu<UI_PlayGame>("GameSim");
        // Five digits, so that the scores are measured at a generous width and not as a narrow 0.
        display.SetScore(12345);
        display.SetHighScore(12345);
        for (Pelmor::KGUI::Menu* menu : Menus().AllMenus()) {
            Menus().ShowMenu(menu->Object().Name());
            Game->RunFrames();
            Check(menu->Object());
        }
        const auto nothing = [] {};
        // The dialog is not among the menus, so it is brought up by itself, with two buttons and a
        // long text.
        Menus().ShowButton("Video Unavailable", "Network unavailable, please try again later.", "Stay", nothing,
                           "Leave", nothing);
        Check(Menus().Dialog()->Object());
    }

private:
    /// Every text and button is whole, within the safe area, and clear of the others.
    void Check(const GameObject& screen) const {
        std::vector<UI::Placed> items;
        UI::WalkCanvases([&](const UI::Placed& placed) {
            // Pictures and frames are not gathered, as these may well lie behind a text or a
            // button.
            const bool isItem = placed.Object->GetComponent<UI::Text>() || placed.Object->GetComponent<UI::Button>();
            if (isItem && placed.Object->IsDescendantOf(screen)) items.push_back(placed);
        });
        // Only the loading screen has neither texts nor buttons. On any other, an empty list would
        // let the checks below pass without having looked at anything.
        EXPECT_EQ(items.empty(), screen.Name() == "Loading") << screen.Name();
        for (size_t i = 0; i < items.size(); ++i) {
            SCOPED_TRACE(items[i].Object->Path());
            CheckItem(items[i]);
            // Looks back at the earlier items alone, so each pair is compared once, and in the
            // order in which the walk met them.
            for (size_t earlier = 0; earlier < i; ++earlier) {
                EXPECT_FALSE(Overlap(items[earlier], items[i])) << items[earlier].Object->Path();
            }
        }
    }

    void CheckItem(const UI::Placed& item) const {
        const Rect rect = item.ScreenRect();
        if (const auto* text = item.Object->GetComponent<UI::Text>()) {
            EXPECT_TRUE(text->Fits());
        } else {
            // Takes the shorter side: a button of 200 by 40 is too small.
            EXPECT_GE(std::min(rect.Size.x, rect.Size.y), SmallestTarget);
        }
        // What is left of the item after its clip and the safe area have cut it. If that is as
        // large as the item itself, nothing is hidden.
        const Rect shown = rect.Intersection(item.Clip).Intersection(Hardware.Screen.SafeArea());
        // Credits further down the list are cut off until they are scrolled to, so they are
        // exempt.
        const bool scrollsIntoView = item.Object->Path().find("/Credits/") != std::string::npos;
        EXPECT_TRUE(scrollsIntoView || Distance(shown.Size, rect.Size) < 0.1f);
    }

    static bool Overlap(const UI::Placed& first, const UI::Placed& second) {
        const auto shown = [](const UI::Placed& item) { return item.ScreenRect().Intersection(item.Clip); };
        const Vector2 shared = shown(first).Intersection(shown(second)).Size;
        // A label lies on its own button, and as a descendant it is allowed to. This looks one way
        // only, so the parent has to be the first of the two. A shared strip up to 0.1 pixels thin
        // counts as touching.
        return !second.Object->IsDescendantOf(*first.Object) && shared.x > 0.1f && shared.y > 0.1f;
    }
};

TEST_P(ScreenLayout, HoldsAsShipped) {
    Boot();
    CheckEveryScreen();
}

TEST_P(ScreenLayout, HoldsWithLongTextsAndEveryButton) {
    const std::string title = "Your boats have had a most unfortunate meeting off the pier";
    const std::string body = title + ", and the ship's insurers would like a word with you about it in the morning.";
    const std::string label = "No, thank you, I would much rather start again";
    // Long texts and as many buttons as possible at once, with the display at the bottom, make the
    // tightest layout that the settings here ask for.
    BootWith({{"TL_UI_PlayGame_HUDOnBottom", "true"},
              {"TL_UI_Pause_Title", title},
              {"TL_UI_Continue_Title", title},
              {"TL_UI_Continue_Body", body},
              {"TL_UI_Continue_LeftText", label},
              {"TL_UI_Continue_RightText", label},
              {"TL_UI_GameOver_Title", title},
              {"TL_UI_GameOver_Body", body},
              {"TL_UIManager_ShouldShowContinueScreen", "false"},
              {"TL_UI_GameOver_SetRightOption", "WatchAd"},
              {"TL_UI_GameOver_ShowRight", "true"}});
    RunSeconds(10);
    CheckEveryScreen();
    // Shows that the long texts did reach the screens; had the settings been ignored, the layout
    // would have passed with the short ones.
    EXPECT_EQ(Find<UI::Text>("Continue", "Right/Label").Value(), label);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenLayout,
                         testing::Values(Shape{960, 0, 0}, Shape{1200, 0, 0}, Shape{720, 0, 0}, Shape{1200, 60, 40},
                                         Shape{720, 60, 40}));

}  // namespace
