#pragma once

#include <string_view>

#include "ui/screens/TL_Menu.h"

/// Lies over a paused game, and offers to quit it, resume it or change the settings.
class UI_Pause : public TL_Menu {
public:
    void Initialize(UIManager& manager) override;
    void Show() override;
    void Hide() override { ShownForAppPause = false; }
    void ApplyConfiguration(const RemoteConfig& config) override;

    /// Opens the simulation's developer screen. No button leads here.
    void ShowState();

    void Fields(auto& field) {
        TL_Menu::Fields(field);
        field("_Title", _Title);
        field("_Left", _Left);
        field("_Right", _Right);
        field("_DevArea", _DevArea);
        field("_CollisionsShow", _CollisionsShow);
        field("_CollisionsToggle", _CollisionsToggle);
        field("_GameState", _GameState);
        field("_SettingsButton", _SettingsButton);
        field("_CenterPos", _CenterPos);
    }

    bool ShownForAppPause = false;  ///< The system paused the game, not the player, so no ad is requested.

private:
    static constexpr std::string_view _TitleKey = "TL_UI_Pause_Title";
    static constexpr std::string_view _ShowRightButtonKey = "TL_UI_Pause_ShowRight";
    static constexpr std::string_view _ShowLeftButtonKey = "TL_UI_Pause_ShowLeft";
    static constexpr std::string_view _RightButtonPosKey = "TL_UI_Pause_RightButtonPos";
    static constexpr std::string_view _LeftButtonPosKey = "TL_UI_Pause_LeftButtonPos";

    void QuitGame();
    void OnResumeButton();
    void OnSettings();

    Ref<UI::Text> _Title;
    Ref<UI::Button> _Left, _Right;  ///< Quit and resume.
    Ref<GameObject> _DevArea;
    Ref<UI::Button> _CollisionsShow, _CollisionsToggle, _GameState;
    Ref<UI::Button> _SettingsButton;
    Vector3 _CenterPos{10, -10, 0};  ///< Where a lone button goes.
};
