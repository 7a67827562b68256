/*
 * Runs the start-up as a routine spread over frames, with NextStage starting a stage once the
 * previous one has reported completion.
 */
#include "app/BootProcess.h"

namespace Pelmor::Utilities {

Routine BootProcess::Boot() {
    _IsLoading = true;
    CriticalSystems();
    if (_DidFatalErrorOccur) co_return;
    co_await NextFrame();

    SetupBootStages();
    co_await NextFrame();

    _IsStageComplete = true;
    while (_IsLoading && !_DidFatalErrorOccur) {
        if (_IsStageComplete) NextStage();
        co_await NextFrame();
    }
    if (!_DidFatalErrorOccur) LoadComplete();
}

void BootProcess::NextStage() {
    UpdateLoadingScreen();
    if (_CurBootStage >= BootStageCount()) {
        _IsLoading = false;
        return;
    }
    // Cleared before the stage runs, because a stage may report completion from within its own
    // call; clearing it afterwards would stall the boot.
    _IsStageComplete = false;
    // A copy, since a stage may add further stages.
    const std::function<void()> stage = _BootStages[_CurBootStage];
    stage();
    ++_CurBootStage;
}

}  // namespace Pelmor::Utilities
