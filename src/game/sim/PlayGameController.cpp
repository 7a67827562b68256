/*
 * Connects touch input to the simulation: Init stores both pointers before it registers the
 * listener, so a touch that arrives at once finds them set.
 */
#include "game/sim/PlayGameController.h"

#include "game/sim/GameSimMode.h"

void PlayGameController::Init(GameSimMode* mode, InputManager& input) {
    _Sim = mode;
    _InputMgr = &input;
    SetupInput();
}

void PlayGameController::SetupInput() {
    _InputMgr->EnableTouchInput(true);
    _InputMgr->Enable(true);
    _InputMgr->RegisterTouchEvent({this, &PlayGameController::OnTouchEvent});
}

PlayGameController::InputManager::Process PlayGameController::OnTouchEvent(int touchId, Vector2 screenPoint,
                                                                           TouchPhase phase) {
    if (_Sim) _Sim->HandleTouch(touchId, screenPoint, phase);
    // Continue is returned whether or not a simulation was there.
    return InputManager::Process::Continue;
}
