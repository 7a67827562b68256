/*
 * Drives the game through its states, from setup through play to game over and continue.
 * UpdateState swaps in the pending state and runs its handlers, and these ask for the next one:
 * Setup leads to Ready or Start, Start to Running, a crash to EndGame and then GameOver.
 * StartGame, Restart and Restore set _StartWhenReady, which carries the wish to play across
 * loading and setup. Scores are booked at each end of game, and a continued game hands over what
 * it booked before.
 */
#include "ads/glue/TL_AdManager.h"
#include "app/GlobalData.h"
#include "app/audio/AudioSystem.h"
#include "app/save/GamePreferences.h"
#include "app/save/PlayerManager.h"
#include "app/save/RecordManager.h"
#include "engine/core/Time.h"
#include "foundation/log/PelmorAssert.h"
#include "game/objects/Boat.h"
#include "game/sim/GameSimMode.h"
#include "platform/analytics/TL_AnalyticsHelper.h"
#include "ui/screens/TL_UIManager.h"
#include "ui/screens/UI_PlayGame.h"

void GameSimMode::CreateStates() {
    using Self = GameSimMode;
    // Binds a handler to this object, so the states must not outlive it. Handlers left out stay
    // empty, which is why UpdateState tests them before the call; GameOver passes {} to reach the
    // exit slot.
    const auto on = [this](void (Self::*handler)()) { return Delegate<void()>(this, handler); };

    _LoadingState = {"Loading", on(&Self::LoadingStateStart), on(&Self::LoadingStateUpdate),
                     on(&Self::LoadingStateEnd)};
    _SetupState = {"Setup", on(&Self::SetupStateStart)};
    _ReadyState = {"Ready", on(&Self::ReadyStateStart)};
    _StartState = {"Start", on(&Self::StartStateStart)};
    _RunningState = {"Running", on(&Self::RunningStateStart), on(&Self::RunningStateUpdate)};
    _EndState = {"EndGame", on(&Self::EndGameStateStart), on(&Self::EndGameStateUpdate)};
    _GameOverState = {"GameOver", on(&Self::GameOverStateStart), {}, on(&Self::GameOverStateEnd)};
    _ContinueState = {"Continue", on(&Self::ContinueStateStart), on(&Self::ContinueStateUpdate),
                      on(&Self::ContinueStateEnd)};
}

void GameSimMode::UpdateState() {
    if (_PendingGameState) {
        if (_ActiveGameState && _ActiveGameState->OnExit) _ActiveGameState->OnExit();
        // The pending state is cleared before OnEnter runs, so a handler can ask for the next
        // state without having its request wiped. One change is made per call, and the state just
        // entered still gets an update in it.
        _ActiveGameState = std::exchange(_PendingGameState, nullptr);
        if (_ActiveGameState->OnEnter) _ActiveGameState->OnEnter();
    }
    if (_ActiveGameState && _ActiveGameState->OnUpdate) _ActiveGameState->OnUpdate();
}

void GameSimMode::PrepareToStart() {
    // Makes SetupStateStart go on to Start instead of stopping at Ready. RunningStateStart clears
    // it.
    _StartWhenReady = true;
    _UIMgr->ShowMenu(GameScreen);
}

void GameSimMode::StartGame() {
    PrepareToStart();
    // A game that was just abandoned is still to be set up afresh, and that leads on to Start.
    if (_PendingGameState != &_SetupState && !IsLoading()) MoveToState(_StartState);
}

void GameSimMode::Restart() {
    Reset();
    PrepareToStart();
    // Setup alone is enough for a retry, since it copies _BaseState again and the level stays
    // loaded.
    MoveToState(_SetupState);
}

void GameSimMode::Restore(const GameSaveFile& save) {
    PrepareToStart();
    _Restore = save.State;
    LoadLevel(save.LevelID);
}

void GameSimMode::Continue() {
    // IsGameOverFinished is set on entering GameOver, so a request during the delay after the
    // crash is refused.
    if (!IsGameOver() || !_State.IsGameOverFinished || _ActiveGameState != &_GameOverState) {
        return PelmorAssert::Code("Can only continue once game is fully over.");
    }
    MoveToState(_ContinueState);
}

void GameSimMode::SetupStateStart() {
    // LoadingStateEnd has run by now when a level was loaded, because UpdateState calls the old
    // state's exit first. It resets the pending level and fills _BaseState.
    PelmorAssert::Code(_PendingLevelId == NoLevel, "Pending Level is not reset");
    SetupLevel(_LevelRoot);

    // A pause right after a retry has already put its screen up, and only a paused game takes that down again.
    const bool isPaused = _StartWhenReady && IsPaused();
    // Play changes _State, so it starts from a copy and _BaseState stays fit for the next retry.
    // If the copy fails, _State is kept and the game stops at Ready, even when a start was wanted.
    const std::optional<GameStateSim> state = GameStateSim::BinaryCopy(_BaseState);
    if (state) _State = *state;
    // The copy has just overwritten the pause flag, which is why it was read beforehand.
    _State.IsPaused = isPaused;

    MoveToState(_StartWhenReady && state ? _StartState : _ReadyState);
    GlobalData::GCAndUnload();
}

void GameSimMode::StartStateStart() {
    OnStartGameEvent();
    _State.CargoDelivered = 0;
    _State.TimeSinceGameStart = 0;
    _State.TimeSinceGameEnd = 0;
    _ContinuesUsed = 0;
    // With nothing booked, BookGame treats the next end as that of a new game.
    _BookedCargo.reset();
    SetScore(0);
    SetHighScore(RecordManager::GetMaxCargoRecordForLevel(_LevelId, PlayerManager::GetActivePlayerId()));
    TL_AnalyticsHelper::LogGameEvent("LevelStart", "CurrentLvl", std::to_string(_LevelId));
    MoveToState(_RunningState);
}

void GameSimMode::RunningStateStart() {
    using enum AudioSystem::SoundState;
    _State.IsFastForwarding = false;
    _HUD->SetSpeed(0);
    SetEnabled(true);
    _StartWhenReady = false;
    _AudioMgr->SetSound(GlobalData::Singletons().Preferences->SoundEnabled ? On : Off, true);
    // A game that was paused during setup enters Running without music.
    if (!IsPaused()) _AudioMgr->PlayMusicFromBeginning();
}

void GameSimMode::RunningStateUpdate() {
    if (IsPaused()) return;
    Simulate(Time::Delta());
    // Must come before the pacing handler, which compares StressLevel. The handler is looked up by
    // the number of the phase, so _PacingUpdates has to keep the order of the PacingState values.
    UpdateStress();
    (this->*_PacingUpdates.at(static_cast<size_t>(_State.PacingState)))();
}

void GameSimMode::EndGameStateStart() {
    _State.IsGameOver = true;
    _State.IsGameOverFinished = false;
    _State.EndGameDelayTime = 4;
    _State.TimeSinceGameEnd = 0;
    DecreaseSpeed();
    CancelTouches();
    // Crash asks for this state before its callers note the colliders, so the check relies on the
    // state being entered later, by UpdateState.
    PelmorAssert::Code(_BoatCollision1 || _PirateCollision, "End game without collision!");
    _AudioMgr->Play(_GameAssets.CrashSound);
    _AudioMgr->SetSound(AudioSystem::SoundState::Paused);

    const bool isNewBest = BookGame();
    OnGameOverEvent();
    if (isNewBest) RecordManager::Save();
}

/// Answers whether the score is a new best.
bool GameSimMode::BookGame() {
    _FinalStats = _Stats;
    const int player = PlayerManager::GetActivePlayerId();
    const int cargo = _State.CargoDelivered;
    // Stores the new cargo and yields the old. A first end at 10 finds nothing and goes to
    // UpdateRecords; after a continue, an end at 14 finds 10 and passes both numbers to
    // UpdateContinuedRecords.
    const std::optional<int> booked = std::exchange(_BookedCargo, cargo);
    return booked ? RecordManager::UpdateContinuedRecords(_LevelId, player, cargo, *booked)
                  : RecordManager::UpdateRecords(_LevelId, player, cargo, 0, 0);
}

void GameSimMode::EndGameStateUpdate() {
    _State.TimeSinceGameEnd += Time::Delta();
    // With a delay of 4 and frames of 0.5, the eighth update moves on.
    if (_State.TimeSinceGameEnd >= _State.EndGameDelayTime) MoveToState(_GameOverState);
}

void GameSimMode::GameOverStateStart() {
    _State.IsGameOverFinished = true;
    // Asked once and kept for the callback, because the question itself uses up a continue.
    const bool offersContinue = ShouldShowContinueScreen();
    _AdMgr->ShowAdPlacement(offersContinue ? "Continue_Card" : "GameOver", {},
                            [this, offersContinue] { _UIMgr->PushMenu(offersContinue ? "Continue" : "GameOver"); });
}

bool GameSimMode::ShouldShowContinueScreen() {
    const int allowed = Settings().ContinuesAllowed();
    if (allowed == _InfiniteContinues) return true;
    if (allowed == _NoContinuesAllowed || !_UIMgr->ShouldShowContinue || !TL_AdManager::IsVideoAdAvailable()) {
        return false;
    }
    // With one continue allowed, the first game over answers true and counts 1, and the second
    // answers false and sets the count back to 0.
    const bool isOneLeft = _ContinuesUsed < allowed;
    _ContinuesUsed = isOneLeft ? _ContinuesUsed + 1 : 0;
    return isOneLeft;
}

void GameSimMode::GameOverStateEnd() {
    GlobalData::GC();
    // Reports the copy that BookGame took when the game ended.
    LogPlayerInfo(_FinalStats);
    TL_AnalyticsHelper::LogGameEvent(
        "LevelEnd", {{"CurrentLvl", std::to_string(_LevelId)}, {"CargoDel", std::to_string(_FinalStats.Score)}});
}

void GameSimMode::ContinueStateStart() {
    _UIMgr->ShowMenu(GameScreen);
    OnContinueGameEvent();
    // The members are emptied as they are read, so they do not point to despawned objects. After a
    // crash with a pirate the second boat is null; erase then finds nothing and the boat is
    // skipped.
    for (Boat* boat : {std::exchange(_BoatCollision1, nullptr), std::exchange(_BoatCollision2, nullptr)}) {
        if (std::erase(_Boats, boat) == 0) continue;
        // The boat's score is added before the boat is despawned.
        _State.CargoDelivered += boat->GetAccumulatedScore();
        DespawnBoat(*boat);
    }
    if (Pirate* const pirate = std::exchange(_PirateCollision, nullptr)) {
        std::erase(_Pirates, pirate);
        DespawnPirate(*pirate);
    }
    for (Boat* boat : _Boats) boat->ShowCrash(false);
    SetScore(_State.CargoDelivered);
}

void GameSimMode::ContinueStateEnd() {
    // Cleared on leaving, so the game still counts as over while the Continue state is active.
    _State.IsGameOver = false;
    _State.IsGameOverFinished = false;
}
