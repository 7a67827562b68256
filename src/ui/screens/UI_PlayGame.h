#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/Image.h"
#include "ui/screens/TL_Menu.h"

/// The in-game display: score, high score, fast-forward and pause, in a bar at the top or at the bottom. It stays in
/// view under the screens that are pushed during a game.
class UI_PlayGame : public TL_Menu {
public:
    void Initialize(UIManager& manager) override;
    void OnActive(UIManager& manager) override;
    void ApplyConfiguration(const RemoteConfig& config) override;

    void SetScore(int score);
    void SetHighScore(int highScore);
    /// 1 while fast-forward is on, 0 while it is off. The button pictures the speed that a press selects.
    void SetSpeed(int status);

    /// A point, in pixels, on the edge of the display that faces the play area.
    Vector2 GetHUDGameBounds() const;
    bool IsHudOnBottom() const { return _IsHudOnBottom; }

    void ShowBackground(bool /*show*/) {}
    void SetDebugText(std::string_view text);
    /// In pixels from the top left.
    static Rect RectTransformToScreenSpace(const UI::RectTransform& transform);

    void Fields(auto& field) {
        TL_Menu::Fields(field);
        field("_TopHUD", _TopHUD);
        field("_PauseButton", _PauseButton);
        field("_ChangeSpeedButton", _ChangeSpeedButton);
        field("_CurrentScore", _CurrentScore);
        field("_HighScore", _HighScore);
        field("_CurrentGameSpeedImage", _CurrentGameSpeedImage);
        field("_BottomHUD", _BottomHUD);
        field("_BottomPauseButton", _BottomPauseButton);
        field("_BottomChangeSpeedButton", _BottomChangeSpeedButton);
        field("_BottomCurrentScore", _BottomCurrentScore);
        field("_BottomHighScore", _BottomHighScore);
        field("_BottomCurrentGameSpeedImage", _BottomCurrentGameSpeedImage);
        field("_FastSpeedImage", _FastSpeedImage);
        field("_NormalSpeedImage", _NormalSpeedImage);
        field("_Background", _Background);
        field("_DebugInfoButton", _DebugInfoButton);
        field("_DebugInfo", _DebugInfo);
        field("_DebugInfoText", _DebugInfoText);
    }

private:
    static constexpr std::string_view _HUDBottomKey = "TL_UI_PlayGame_HUDOnBottom";

    void BindButtons();
    void MoveToBottom();
    void ChangeSpeed();

    Ref<GameObject> _TopHUD;
    Ref<UI::Button> _PauseButton, _ChangeSpeedButton;  ///< These five belong to whichever variant is in use.
    Ref<UI::Text> _CurrentScore, _HighScore;
    Ref<UI::Image> _CurrentGameSpeedImage;

    Ref<GameObject> _BottomHUD;
    Ref<UI::Button> _BottomPauseButton, _BottomChangeSpeedButton;
    Ref<UI::Text> _BottomCurrentScore, _BottomHighScore;
    Ref<UI::Image> _BottomCurrentGameSpeedImage;

    Asset<UI::Sprite> _FastSpeedImage, _NormalSpeedImage;
    std::vector<Ref<UI::Image>> _Background;
    Ref<UI::Button> _DebugInfoButton;
    Ref<GameObject> _DebugInfo;
    Ref<UI::Text> _DebugInfoText;
    bool _IsHudOnBottom = false;
};
