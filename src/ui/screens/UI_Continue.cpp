/*
 * Offers to continue the game after a video ad or to give up. Initialize gives the buttons their
 * default roles, left to give up and right to continue; ApplyConfiguration can reassign them and
 * records which one offers the ad. Show then refreshes that button by whether a video is
 * available. A press goes through an ad placement to its outcome: back into the game, or on to the
 * GameOver menu.
 */
#include "ui/screens/UI_Continue.h"

#include "ads/glue/TL_AdManager.h"
#include "ads/placements/AdPlacementManager.h"
#include "ads/placements/TimeSinceAdPlacementCondition.h"
#include "app/MainController.h"
#include "engine/ui/Text.h"
#include "foundation/log/PelmorAssert.h"
#include "platform/analytics/TL_AnalyticsHelper.h"
#include "platform/config/RemoteConfig.h"
#include "ui/framework/UIExtensions.h"
#include "ui/screens/TL_UIManager.h"

using namespace UIExtensions;

namespace {

struct ButtonKeys {
    std::string_view Show, Color, Text, Option;
};

constexpr std::string_view TitleKey = "TL_UI_Continue_Title";
constexpr std::string_view BodyKey = "TL_UI_Continue_Body";
constexpr ButtonKeys RightKeys{"TL_UI_Continue_ShowRight", "TL_UI_Continue_RightColor", "TL_UI_Continue_RightText",
                               "TL_UI_Continue_RightOption"};
constexpr ButtonKeys LeftKeys{"TL_UI_Continue_ShowLeft", "TL_UI_Continue_LeftColor", "TL_UI_Continue_LeftText",
                              "TL_UI_Continue_LeftOption"};

constexpr Color UnreadableColor{0, 1, 0, 1};
constexpr float ShadeFactor = 0.95f;

Color Shaded(Color color) {
    Hsv hsv = color.ToHsv();
    hsv.V *= ShadeFactor;
    return Color::FromHsv(hsv);
}

void SetButtonColor(UI::Button& button, std::string_view html) {
    UI::ColorSet& colors = button.Colors;
    colors.Normal = Color::FromHtml(html).value_or(UnreadableColor);
    // The shades build on each other: brightness 1 becomes 0.95 when highlighted and 0.9025 when
    // pressed.
    colors.Highlighted = Shaded(colors.Normal);
    colors.Pressed = Shaded(colors.Highlighted);
}

}  // namespace

struct UI_Continue::ButtonSetup {
    ButtonSetup(const RemoteConfig& config, const ButtonKeys& keys)
        : IsShown(config.GetBoolValue(keys.Show)),
          HtmlColor(config.GetStringValue(keys.Color)),
          Label(config.GetStringValue(keys.Text)),
          Choice(ParseOption(config.GetStringValue(keys.Option), IsShown)) {}

    // Must stay declared before Choice, whose initialiser reads it; members are initialised in
    // order of declaration.
    bool IsShown;
    std::string HtmlColor;
    std::string Label;
    std::optional<Option> Choice;
};

void UI_Continue::Initialize(UIManager&) {
    ScreenName = "UI_Continue";
    Bind(_Left, {this, &UI_Continue::OnGameOver});
    Bind(_Right, {this, &UI_Continue::OnContinuePressed});
    _AdWatchButton = _Right;
    if (const UI::Text* label = FindText(_Right)) _AdWatchText = label->Value();
}

void UI_Continue::Show() {
    TL_AnalyticsHelper::LogGameEvent("ContinueScreen", "Show", "");
    ToggleAdWatchButton();
}

void UI_Continue::ApplyConfiguration(const RemoteConfig& config) {
    SetText(_Title, config.GetStringValue(TitleKey));
    SetText(_Body, config.GetStringValue(BodyKey));
    // Both are read before either button is set up, as each is centred when the other is hidden.
    const ButtonSetup right(config, RightKeys);
    const ButtonSetup left(config, LeftKeys);
    // Forgets the default ad button. If neither side is then given WatchAd it stays null, which
    // ToggleAdWatchButton asserts; if both are, the left one wins, being set up second.
    _AdWatchButton = nullptr;
    SetUpButton(_Right, right, !left.IsShown);
    SetUpButton(_Left, left, !right.IsShown);
}

void UI_Continue::SetUpButton(UI::Button* button, const ButtonSetup& setup, bool isAlone) {
    // Comes before the null test so that a missing button with an option is asserted. A hidden
    // button without option text keeps its earlier action.
    if (setup.Choice) SetButtonActions(button, *setup.Choice, setup.Label);
    if (!button) return;
    if (isAlone) MoveToCenter(*button);
    SetActive(button, setup.IsShown);
    SetButtonColor(*button, setup.HtmlColor);
}

void UI_Continue::SetButtonActions(UI::Button* button, Option option, const std::string& label) {
    if (!HasButtonFor(option, button)) return;
    switch (option) {
        case Option::GameOver:
            Bind(button, {this, &UI_Continue::OnGameOver});
            SetText(FindText(button), label);
            break;
        case Option::WatchAd:
            Bind(button, {this, &UI_Continue::OnContinuePressed});
            _AdWatchButton = button;
            // Kept for ToggleAdWatchButton, which writes it when a video is available; until then
            // the label keeps its old text.
            _AdWatchText = label;
            break;
        default: ReportUnacceptedOption(option);
    }
}

void UI_Continue::MoveToCenter(const UI::Button& button) const {
    auto* const transform = button.Object().GetComponent<UI::RectTransform>();
    if (!transform || !_Center) return;
    // The distance is in screen pixels, and dividing by the scale makes it local: 100 pixels at
    // scale 2 move the button by 50 units.
    const Vector2 pixels = _Center->ScreenPosition() - transform->ScreenPosition();
    transform->SetLocalPosition(transform->LocalPosition() + pixels / UI::ScaleOf(button.Object()));
}

void UI_Continue::ToggleAdWatchButton() {
    if (!_AdWatchButton) {
        PelmorAssert::Code("UI_Continue.ToggleAdWatchButton(): The ad watch button is NULL!!!");
        return;
    }
    _AdWatchButton->Interactable = TL_AdManager::IsVideoAdAvailable();
    UI::Text* const label = FindText(_AdWatchButton);
    if (!_AdWatchButton->Interactable || !label) return;
    label->SetValue(_AdWatchText);
    label->FontSize = _AdWatchFontSize;
}

void UI_Continue::OnGameOver() {
    using namespace Pelmor::Ad;
    AdPlacementCondition* const condition = AdPlacementManager::Instance().GetCondition(_NoThanksTimerConditionName);
    if (auto* timer = dynamic_cast<GeneralTimeSinceAdPlacementCondition*>(condition)) timer->Trigger();
    OnceOpened("GameOver", [this] { PushMenu("GameOver"); });
}

void UI_Continue::OnContinuePressed() { AfterPlacement("Continue_Video", {this, &UI_Continue::OnVideoFinished}); }

// A failure outweighs completion: failed false with completed true continues the game, failed true
// reports an unavailable video, and both false a dismissed one. The last two decline through the
// dialog, or directly when there is no stack to show it.
void UI_Continue::OnVideoFinished(bool failed, bool completed) {
    const Action decline{this, &UI_Continue::OnGameOver};
    TL_UIManager* const menus = Manager();
    // The pop waits for the end of the frame but is requested first, so a GameOver menu pushed
    // later takes this screen's place and does not cover it.
    if (menus) menus->PopActive();
    if (!failed && completed) {
        Game().Continue();
    } else if (!menus) {
        decline();
    } else if (failed) {
        menus->ShowButton(TL_AdManager::VideoAdUnavailable, TL_AdManager::TryAgainLater, "Ok", decline);
    } else {
        menus->ShowButton(TL_AdManager::VideoAdDismissed, "", "Ok", decline);
    }
}
