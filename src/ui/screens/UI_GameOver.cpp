/*
 * Turns remote configuration into actions, pictures and visibility for three buttons, and carries
 * out what the player picks. ApplyConfiguration first settles whether this screen offers the
 * video, because the check of the options depends on it. Options that fail the check are replaced
 * as a set by defaults, never one by one. Retry and continue go through an ad placement first, and
 * the outcome of the video decides between going on with the game and a message that leads to the
 * main menu.
 */
#include "ui/screens/UI_GameOver.h"

#include <algorithm>

#include <fmt/core.h>

#include "ads/glue/TL_AdManager.h"
#include "app/MainController.h"
#include "foundation/log/PelmorAssert.h"
#include "platform/config/RemoteConfig.h"
#include "ui/framework/UIExtensions.h"
#include "ui/screens/TL_UIManager.h"

using namespace UIExtensions;

namespace {

constexpr std::string_view TitleKey = "TL_UI_GameOver_Title";
constexpr std::string_view BodyKey = "TL_UI_GameOver_Body";
// Both tables run left, centre, right like PerButton, so one index picks the matching key, text
// and flag.
constexpr std::string_view OptionKeys[] = {"TL_UI_GameOver_SetLeftOption", "TL_UI_GameOver_SetCenterOption",
                                           "TL_UI_GameOver_SetRightOption"};
constexpr std::string_view ShowKeys[] = {"TL_UI_GameOver_ShowLeft", "TL_UI_GameOver_ShowCenter",
                                         "TL_UI_GameOver_ShowRight"};

}  // namespace

void UI_GameOver::Initialize(UIManager&) {
    ScreenName = "UI_GameOver";
    PelmorAssert::Code(_Left != nullptr, "Initialize(): The Left button is null!!");
    PelmorAssert::Code(_Center != nullptr, "Initialize(): The Center button is null!!");
    PelmorAssert::Code(_Right != nullptr, "Initialize(): The Right button is null!!");
    // Left and centre get an action before any configuration is applied. Right gets one only from
    // ApplyConfiguration.
    if (_Left) SetButtonActionsAndSprites(_Left, _LeftImage, Option::MainMenu);
    if (_Center) SetButtonActionsAndSprites(_Center, _CenterImage, Option::Retry);
}

void UI_GameOver::Show() {
    SetText(_HighValue, std::to_string(Game().GetHighScore()));
    SetText(_CurrentValue, std::to_string(Game().GetScore()));
}

void UI_GameOver::ApplyConfiguration(const RemoteConfig& config) {
    SetText(_Title, config.GetStringValue(TitleKey));
    SetText(_Body, config.GetStringValue(BodyKey));
    const TL_UIManager* const menus = Manager();
    // Must be set before ChooseOptions, since FaultOf and ResetDefaultOptions both read it.
    // Without a manager no video is offered.
    _WatchVideoToContinue = menus && !menus->ShouldShowContinue;

    PerButton<std::string> texts;
    PerButton<bool> shown{};
    for (size_t i = 0; i < texts.size(); ++i) {
        texts[i] = config.GetStringValue(OptionKeys[i]);
        shown[i] = config.GetBoolValue(ShowKeys[i]);
    }
    const auto [left, center, right] = ChooseOptions(texts, shown);
    SetButtonActionsAndSprites(_Left, _LeftImage, left);
    SetButtonActionsAndSprites(_Center, _CenterImage, center);
    SetButtonActionsAndSprites(_Right, _RightImage, right);
    ShowButtons(shown);
}

// Parses each text together with its button's shown flag. A single fault discards all three
// results, so a valid option beside a bad one is lost too.
UI_GameOver::Options UI_GameOver::ChooseOptions(const PerButton<std::string>& texts,
                                                const PerButton<bool>& shown) const {
    Options options;
    std::transform(texts.begin(), texts.end(), shown.begin(), options.begin(), ParseOption);
    const std::string_view fault = FaultOf(options);
    if (fault.empty()) return options;

    PelmorAssert::Code(fmt::format("The left ({}), center ({}), and/or right ({}) options are {}", texts[0], texts[1],
                                   texts[2], fault));
    return ResetDefaultOptions();
}

// The texts returned complete the sentence begun in ChooseOptions. They are literals, so the view
// stays valid after the call.
std::string_view UI_GameOver::FaultOf(const Options& options) const {
    const auto count = [&](std::optional<Option> option) { return std::count(options.begin(), options.end(), option); };
    const bool offersVideo = count(Option::WatchAd) > 0;
    if (_WatchVideoToContinue && !offersVideo) return "not set to WatchAd but \"WatchVideoToContinue\" is TRUE!";
    if (!_WatchVideoToContinue && offersVideo) return "set to WatchAd but \"WatchVideoToContinue\" is FALSE!";
    // Only options that are present can clash, so two buttons without one are fine. Retry, Retry,
    // MainMenu is refused as equal; MainMenu, Retry and an empty one pass while the video is off.
    for (const std::optional<Option> option : options) {
        if (option && count(option) > 1) return "EQUAL!!";
    }
    return {};
}

// Each set satisfies FaultOf for its own state of the flag: WatchAd is in it exactly when the
// video is offered. With the video off, the right button is given no option and keeps whatever
// action it had.
UI_GameOver::Options UI_GameOver::ResetDefaultOptions() const {
    if (!_WatchVideoToContinue) return {Option::MainMenu, Option::Retry, std::nullopt};
    PelmorAssert::Code(
        "UI_GameOver.ResetDefaultOptions(): Reverting to Default: Left (MainMenu), Center (WatchAd), and Right "
        "(Retry)!");
    return {Option::MainMenu, Option::WatchAd, Option::Retry};
}

// Returns before touching anything when there is no option, so an earlier action and picture
// survive. For WatchAd the button is also remembered, because ShowButtons needs it afterwards.
void UI_GameOver::SetButtonActionsAndSprites(UI::Button* button, UI::Image* picture, std::optional<Option> option) {
    if (!option || !HasButtonFor(*option, button)) return;
    const auto assign = [&](void (UI_GameOver::*action)(), const Asset<UI::Sprite>& sprite) {
        Bind(button, {this, action});
        if (picture) picture->Picture = sprite;
    };
    switch (*option) {
        case Option::Retry: assign(&UI_GameOver::OnRetry, _RetrySprite); break;
        case Option::MainMenu: assign(&UI_GameOver::OnMenu, _MainMenuSprite); break;
        case Option::WatchAd:
            assign(&UI_GameOver::OnContinue, _PlayVideoSprite);
            _ShowWatchAdsButton = button;
            break;
        default: ReportUnacceptedOption(*option);
    }
}

void UI_GameOver::ShowButtons(const PerButton<bool>& shown) {
    const auto [left, center, right] = shown;
    SetActive(_Left, left);
    SetActive(_Center, center);
    SetActive(_Right, right);
    // Only a lone side button moves. With left shown and the other two hidden, left takes the
    // centre spot; with left and right both shown, each stays in place.
    if (!center && left != right) SetLocalPosition(left ? _Left : _Right, _DefaultCenterPos);

    if (auto* picture = _ShowWatchAdsButton ? _ShowWatchAdsButton->Object().GetComponent<UI::Image>() : nullptr) {
        picture->SetEnabled(_WatchVideoToContinue);
    }
}

void UI_GameOver::OnMenu() { Game().SetMode(GameMode::MainMenu, false); }

void UI_GameOver::OnRetry() {
    // Both results are ignored, so the game restarts whether the ad failed, was dismissed or was
    // completed.
    AfterPlacement("GameOver_RestartGame", [](bool, bool) { Game().Retry(); });
}

void UI_GameOver::OnContinue() {
    // A button keeps its action when a later configuration gives it no option, so the flag is
    // checked again on the press.
    if (_WatchVideoToContinue) AfterPlacement("GameOver_Continue", {this, &UI_GameOver::OnVideoFinished});
}

// Closes the active screen first, so that the game or the message is not left beneath it. Only
// failed = false with completed = true continues the game. False and false counts as dismissed,
// and any failure as unavailable, whatever completed says. Without a manager to show the message,
// it goes straight to the main menu.
void UI_GameOver::OnVideoFinished(bool failed, bool completed) {
    TL_UIManager* const menus = Manager();
    if (menus) menus->PopActive();
    if (!failed && completed) {
        Game().Continue();
        return;
    }
    const std::string_view title = failed ? TL_AdManager::VideoAdUnavailable : TL_AdManager::VideoAdDismissed;
    if (menus) {
        menus->ShowButton(title, TL_AdManager::TryAgainLater, "Ok", {this, &UI_GameOver::OnMenu});
    } else {
        OnMenu();
    }
}
