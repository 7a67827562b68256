#pragma once

#include <string_view>

#include "ui/screens/TL_Menu.h"

/// The title screen: it starts a game, and leads to level select, the settings and the information screen.
class UI_MainMenu : public TL_Menu {
public:
    void Initialize(UIManager& manager) override;
    void Show() override;
    void ApplyConfiguration(const RemoteConfig& config) override;

    void Fields(auto& field) {
        TL_Menu::Fields(field);
        field("_PlayButton", _PlayButton);
        field("_LevelsButton", _LevelsButton);
        field("_DebugButton", _DebugButton);
        field("_InfoButton", _InfoButton);
        field("_SettingsButton", _SettingsButton);
        field("_LevelsEnabled", _LevelsEnabled);
    }

private:
    static constexpr std::string_view _ShowLevels = "TL_UI_Main_ShowLevels";

    void OnPlayButton();

    Ref<UI::Button> _PlayButton, _LevelsButton, _DebugButton, _InfoButton, _SettingsButton;
    bool _LevelsEnabled = false;
};
