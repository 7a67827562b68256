#pragma once

#include <string_view>

#include "ui/framework/UIManager.h"

namespace Pelmor::RemoteConfig {
class RemoteConfig;
}

/// The game's menu stack. It owns the background that the screens share, and hands them the remote configuration.
class TL_UIManager : public Pelmor::KGUI::UIManager {
public:
    using RemoteConfig = Pelmor::RemoteConfig::RemoteConfig;

    /// Between a successful fetch and its activation.
    void ValidateConfiguration(RemoteConfig& config);
    /// After a successful activation. Without one, every screen stays as its template has it.
    void ApplyConfiguration(const RemoteConfig& config);

    void ShowFullBkg(bool show);

    void Fields(auto& field) {
        UIManager::Fields(field);
        field("ShouldShowContinue", ShouldShowContinue);
        field("_FullBkg", _FullBkg);
    }

    bool ShouldShowContinue = true;  ///< The continue screen is offered after a crash.

private:
    static constexpr std::string_view _ShouldShowContinueKey = "TL_UIManager_ShouldShowContinueScreen";

    Ref<UI::RectTransform> _FullBkg;
};
