/*
 * Handles the buttons of the pause screen and places quit and resume as configuration asks.
 * Resuming waits for an ad placement, so the state of the app is checked again before the game
 * goes on.
 */
#include "ui/screens/UI_Pause.h"

#include "app/MainController.h"
#include "foundation/text/PelmorStringHelper.h"
#include "platform/config/RemoteConfig.h"
#include "ui/framework/UIExtensions.h"
#include "ui/screens/TL_UIManager.h"

using namespace UIExtensions;

void UI_Pause::Initialize(UIManager&) {
    ScreenName = "UI_Pause";
    Bind(_Left, {this, &UI_Pause::QuitGame});
    Bind(_Right, {this, &UI_Pause::OnResumeButton});
    Bind(_SettingsButton, {this, &UI_Pause::OnSettings});
    SetActive(_SettingsButton, true);

    if (_DevArea) {
        _DevArea->SetActive(false);
        for (UI::Button* button : {_CollisionsShow, _CollisionsToggle, _GameState}) SetOnClick(button, nullptr);
    }
}

void UI_Pause::Show() {
    // The flag has to be set before the screen is shown. Hide clears it, so it covers a single
    // showing.
    if (!ShownForAppPause) ShowPlacement("Pause");
}

void UI_Pause::ApplyConfiguration(const RemoteConfig& config) {
    SetText(_Title, config.GetStringValue(_TitleKey));
    const bool showRight = config.GetBoolValue(_ShowRightButtonKey);
    const bool showLeft = config.GetBoolValue(_ShowLeftButtonKey);
    const Vector3 rightPosition = PelmorStringHelper::StringToVector3(config.GetStringValue(_RightButtonPosKey));
    const Vector3 leftPosition = PelmorStringHelper::StringToVector3(config.GetStringValue(_LeftButtonPosKey));

    // Each button's place depends on whether the other is shown. With only resume shown, it goes
    // to _CenterPos; with both shown, each takes its configured position.
    SetLocalPosition(_Right, showLeft ? rightPosition : _CenterPos);
    SetActive(_Right, showRight);
    SetLocalPosition(_Left, showRight ? leftPosition : _CenterPos);
    SetActive(_Left, showLeft);
}

void UI_Pause::ShowState() { PushMenu("DevSim"); }

void UI_Pause::QuitGame() { Game().QuitGame(); }

// ChangeSpeed returns the new state. From normal speed the first call gives 1 and the second
// undoes it; from fast-forward the first gives 0 and is enough.
void UI_Pause::OnResumeButton() {
    AfterPlacement("Pause_ResumeGame", [](bool, bool) {
        MainController& game = Game();
        // The app may have been paused by the time the placement ends. The game then stays paused,
        // with its speed untouched.
        if (game.IsAppPaused()) return;
        // A game always resumes at normal speed, and the controller can only toggle.
        if (game.ChangeSpeed()) game.ChangeSpeed();
        game.ResumeGame();
    });
}

void UI_Pause::OnSettings() { PushMenu("Settings"); }
