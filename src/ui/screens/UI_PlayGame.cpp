/*
 * Runs the in-game display through one set of references to the pause button, speed button, scores
 * and speed picture. Moving to the bottom points that set at the other bar, after which the
 * setters, the button actions and the bounds all work on the new bar without knowing which it is.
 * The speed picture follows the game state on each activation and the result of each press.
 */
#include "ui/screens/UI_PlayGame.h"

#include <fmt/core.h>

#include "app/MainController.h"
#include "engine/device/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/log/PelmorAssert.h"
#include "game/levels/GameStateSim.h"
#include "platform/config/RemoteConfig.h"
#include "ui/framework/UIExtensions.h"

using namespace UIExtensions;

void UI_PlayGame::Initialize(UIManager&) {
    _ShowWhenInactive = true;
    ScreenName = "UI_PlayGame";
    BindButtons();

    PelmorAssert::Code(_CurrentScore != nullptr, "Missing Score Text");
    PelmorAssert::Code(_HighScore != nullptr, "Missing High Score Text");
    PelmorAssert::Code(_CurrentGameSpeedImage != nullptr, "Missing Game Speed image");
    HasFromTemplate(_PauseButton, *this, "_PauseButton");
    if (_CurrentGameSpeedImage) _CurrentGameSpeedImage->Picture = _NormalSpeedImage;

    if (_DebugInfoButton) {
        SetActive(_DebugInfoButton, false);
        SetOnClick(_DebugInfoButton, nullptr);
        if (_DebugInfo) _DebugInfo->SetActive(false);
    }
}

void UI_PlayGame::OnActive(UIManager& manager) {
    TL_Menu::OnActive(manager);
    const GameStateSim* state = Game().GetGameState();
    // The game may have no state yet, which counts as normal speed. The condition yields only 0 or
    // 1, as SetSpeed requires.
    SetSpeed(state && state->IsFastForwarding);
}

void UI_PlayGame::ApplyConfiguration(const RemoteConfig& config) {
    _IsHudOnBottom = config.GetBoolValue(_HUDBottomKey);
    if (_IsHudOnBottom) MoveToBottom();
}

void UI_PlayGame::SetScore(int score) { SetText(_CurrentScore, std::to_string(score)); }

void UI_PlayGame::SetHighScore(int highScore) { SetText(_HighScore, std::to_string(highScore)); }

// Any other value is reported and leaves the picture as it was.
void UI_PlayGame::SetSpeed(int status) {
    if (status != 0 && status != 1) {
        PelmorAssert::Code(fmt::format("Invalid game speed for UI: {}", status));
    } else if (_CurrentGameSpeedImage) {
        _CurrentGameSpeedImage->Picture = status == 1 ? _NormalSpeedImage : _FastSpeedImage;
    }
}

Vector2 UI_PlayGame::GetHUDGameBounds() const {
    // Without its pause button the display keeps nothing clear, and the play area reaches the screen's edge.
    if (!_PauseButton) return {0, _IsHudOnBottom ? 0 : Device::Current().Screen.Size().y};
    // Here y grows upwards, so the edge facing play is the button's lower one for a top bar and
    // its upper one for a bottom bar. A button from 1800 to 1900 at the top gives 1800; one from
    // 20 to 120 at the bottom gives 120.
    const Rect button = UI::ScreenRectOf(_PauseButton->Object());
    return {button.Min().x, _IsHudOnBottom ? button.Max().y : button.Min().y};
}

void UI_PlayGame::SetDebugText(std::string_view text) { SetText(_DebugInfoText, text); }

Rect UI_PlayGame::RectTransformToScreenSpace(const UI::RectTransform& transform) {
    const Rect rect = transform.ScreenRect();
    // Flips y to count from the top: on a screen 1920 high, a rectangle from 1800 to 1900 starts
    // at 20 and keeps its size of 100.
    return {{rect.Min().x, Device::Current().Screen.Size().y - rect.Max().y}, rect.Size};
}

void UI_PlayGame::BindButtons() {
    Bind(_ChangeSpeedButton, {this, &UI_PlayGame::ChangeSpeed});
    Bind(_PauseButton, [] { Game().Pause(); });
}

void UI_PlayGame::MoveToBottom() {
    // Without a bottom variant the display stays where it is.
    if (!HasFromTemplate(_BottomHUD, *this, "_BottomHUD")) {
        _IsHudOnBottom = false;
        return;
    }
    if (HasFromTemplate(_TopHUD, *this, "_TopHUD")) _TopHUD->SetActive(false);
    _BottomHUD->SetActive(true);
    HasFromTemplate(_BottomPauseButton, *this, "_BottomPauseButton");
    // From here on the shared references mean the bottom bar, so later scores and speed changes go
    // there.
    _PauseButton = _BottomPauseButton;
    _ChangeSpeedButton = _BottomChangeSpeedButton;
    _CurrentScore = _BottomCurrentScore;
    _HighScore = _BottomHighScore;
    _CurrentGameSpeedImage = _BottomCurrentGameSpeedImage;
    // The first binding, in Initialize, went to the top bar's buttons, so the new ones need their
    // actions too.
    BindButtons();
    // Otherwise the hidden bar would go on swallowing the touches on the water where it used to be.
    UseRegionsOf(*_BottomHUD);
}

// The game toggles the speed and returns the new state, so the picture shows what really took
// effect.
void UI_PlayGame::ChangeSpeed() { SetSpeed(Game().ChangeSpeed()); }
