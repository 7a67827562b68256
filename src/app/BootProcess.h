#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace Pelmor::Utilities {

/// Drives a start-up: the critical systems first, then a list of stages. At most one stage starts in a frame, and none
/// before the one ahead of it has reported completion. There is no time-out.
class BootProcess : public Component {
public:
    bool IsLoading() const { return _IsLoading; }
    int BootStageCount() const { return static_cast<int>(_BootStages.size()); }
    /// How many stages have been started.
    int CurBootStage() const { return _CurBootStage; }

    void AddBootStage(std::function<void()> stage) { _BootStages.push_back(std::move(stage)); }
    /// A stage calls this from its own action, or later.
    void BootStageComplete() { _IsStageComplete = true; }
    /// Ends the boot, without LoadComplete.
    void FatalErrorOccured() { _DidFatalErrorOccur = true; }

protected:
    virtual void CriticalSystems() {}
    virtual void SetupBootStages() {}
    /// Before each stage, and after the last.
    virtual void UpdateLoadingScreen() {}
    virtual void LoadComplete() {}

private:
    void OnStart() override { StartRoutine(Boot()); }

    Routine Boot();
    void NextStage();

    std::vector<std::function<void()>> _BootStages;
    int _CurBootStage = 0;
    bool _IsLoading = true;
    bool _IsStageComplete = false;
    bool _DidFatalErrorOccur = false;
};

}  // namespace Pelmor::Utilities
