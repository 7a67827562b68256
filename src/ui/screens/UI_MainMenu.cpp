/*
 * Connects the title screen's buttons to their screens and starts a new game after an ad
 * placement. The level select button's visibility is kept in _LevelsEnabled, so Initialize and
 * ApplyConfiguration agree whichever runs last.
 */
#include "ui/screens/UI_MainMenu.h"

#include "app/MainController.h"
#include "platform/config/RemoteConfig.h"
#include "ui/framework/UIExtensions.h"
#include "ui/screens/TL_UIManager.h"

using namespace UIExtensions;

void UI_MainMenu::Initialize(UIManager&) {
    ScreenName = "MainMenu";

    Bind(_PlayButton, {this, &UI_MainMenu::OnPlayButton});
    BindPush(_LevelsButton, "LevelSelect");
    BindPush(_InfoButton, "Info");
    BindPush(_SettingsButton, "Settings");
    SetOnClick(_DebugButton, nullptr);

    SetActive(_PlayButton, true);
    SetActive(_LevelsButton, _LevelsEnabled);
    SetActive(_InfoButton, true);
    SetActive(_SettingsButton, true);
    SetActive(_DebugButton, false);
}

void UI_MainMenu::Show() { ShowPlacement("MainMenu"); }

void UI_MainMenu::ApplyConfiguration(const RemoteConfig& config) {
    _LevelsEnabled = config.GetBoolValue(_ShowLevels);
    SetActive(_LevelsButton, _LevelsEnabled);
}

void UI_MainMenu::OnPlayButton() {
    // The ad's results are ignored, so a game starts either way. The menu leaves the stack before
    // the game begins.
    AfterPlacement("MainMenu_NewGame", [this](bool, bool) {
        PopActive();
        Game().NewGame();
    });
}
