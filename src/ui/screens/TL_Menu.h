#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/EnumNames.h"
#include "engine/core/Signal.h"
#include "engine/ui/Controls.h"
#include "ui/framework/Menu.h"

class MainController;
class TL_UIManager;

namespace Pelmor::RemoteConfig {
class RemoteConfig;
}

/// Base of the game's screens. It logs the screen view, shows the shared background, and sees to it that a button
/// pressed twice quickly acts once.
class TL_Menu : public Pelmor::KGUI::Menu {
public:
    using RemoteConfig = Pelmor::RemoteConfig::RemoteConfig;
    using UIManager = Pelmor::KGUI::UIManager;
    using Menu::OnActive;
    using Menu::OnInactive;

    /// What remote configuration can make a button do.
    enum class Option { Retry, MainMenu, WatchAd, GameOver, Unknown };

    void OnActive(UIManager& manager) override;
    void OnInactive(UIManager& manager) override;
    virtual void ValidateConfiguration(RemoteConfig& /*config*/) {}
    virtual void ApplyConfiguration(const RemoteConfig& /*config*/) {}

    void Fields(auto& field) {
        Menu::Fields(field);
        field("_ShowFullBkg", _ShowFullBkg);
    }

    std::string ScreenName;  ///< For analytics.

protected:
    using Action = Delegate<void()>;

    static MainController& Game();
    /// Unknown for a text that names no option; none for a hidden button that was given no text.
    static std::optional<Option> ParseOption(std::string_view text, bool isShown);
    /// Asserts that a button which is to be given the option exists.
    static bool HasButtonFor(Option option, const UI::Button* button);
    void ReportUnacceptedOption(Option option) const;

    /// The menu stack that holds the screen. A screen that a designer has put outside the game's is asserted, and
    /// goes on without one.
    TL_UIManager* Manager() const;
    /// On the screen's stack, when it has one.
    void PushMenu(std::string_view uid) const;
    void PopActive() const;

    /// Makes the action the button's only one. A press is ignored while the screen is on its way out or waits for a
    /// placement.
    void Bind(UI::Button* button, const Action& action);
    void BindPush(UI::Button* button, std::string uid);
    void BindBack(UI::Button* button);

    /// Requests an ad placement that nothing depends on.
    static void ShowPlacement(std::string_view key);
    /// Requests an ad placement, and takes no presses until it has finished, or opened.
    void AfterPlacement(std::string_view key, const Delegate<void(bool failed, bool completed)>& finished);
    void OnceOpened(std::string_view key, const Action& opened);

private:
    bool _ShowFullBkg = true;
    bool _AwaitsPlacement = false;
};
ENUM_NAMES(TL_Menu::Option, Retry, MainMenu, WatchAd, GameOver, Unknown)
