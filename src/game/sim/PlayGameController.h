/*
 * Declares the component that listens for touches and lets a mode switch its input on and off.
 * Init has to come first, since the rest works through the input manager it stores.
 */
#pragma once

#include "app/input/InputManager.h"
#include "game/sim/IAppMode.h"

class GameSimMode;

/// The game's one touch listener: it passes every touch on to the simulation.
class PlayGameController : public Component, public IModeController {
public:
    using InputManager = Pelmor::Input::InputManager;

    void Init(GameSimMode* mode, InputManager& input);

    InputManager* GetInput() const override { return _InputMgr; }
    // Reads the manager directly, so it must not be called before Init.
    bool Interactive() const override { return _InputMgr->Enabled(); }
    void SetInteractive(bool interactive) override { _InputMgr->Enable(interactive); }

    InputManager::Process OnTouchEvent(int touchId, Vector2 screenPoint, TouchPhase phase);
    void OnAllTapEvent(const Pelmor::Input::TouchData&) {}
    void AdjustScale(float) {}
    float GetScalePercent() const { return 1; }

private:
    void SetupInput();

    GameSimMode* _Sim = nullptr;
    Ref<InputManager> _InputMgr;
};
