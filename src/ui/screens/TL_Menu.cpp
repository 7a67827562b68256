/*
 * Gives screens their shared behaviour on a menu stack: background, screen logging, guarded
 * buttons and ad placements. Buttons set through Bind check at each press whether a placement is
 * awaited or the stack is about to change. The placement helpers keep up the first condition until
 * the ads report back, and OnActive clears it as well.
 */
#include "ui/screens/TL_Menu.h"

#include <fmt/core.h>

#include "ads/glue/TL_AdManager.h"
#include "app/GlobalData.h"
#include "app/MainController.h"
#include "foundation/log/PelmorAssert.h"
#include "platform/analytics/AnalyticsManager.h"
#include "ui/framework/UIExtensions.h"
#include "ui/screens/TL_UIManager.h"

namespace {

TL_AdManager& Ads() { return *GlobalData::Singletons().AdMgr(); }

}  // namespace

void TL_Menu::OnActive(UIManager& manager) {
    // A placement may not have reported back when the screen left the stack; without this its
    // buttons would stay dead on return.
    _AwaitsPlacement = false;
    if (TL_UIManager* menus = _ShowFullBkg ? Manager() : nullptr) menus->ShowFullBkg(true);
    AnalyticsManager::LogScreen(ScreenName, Object().Name());
    Menu::OnActive(manager);
}

void TL_Menu::OnInactive(UIManager& manager) {
    // The stack calls this before the next menu's OnActive, so a following screen that wants the
    // background turns it on again.
    if (TL_UIManager* menus = _ShowFullBkg ? Manager() : nullptr) menus->ShowFullBkg(false);
    Menu::OnInactive(manager);
}

MainController& TL_Menu::Game() { return *GlobalData::Singletons().TheGame; }

std::optional<TL_Menu::Option> TL_Menu::ParseOption(std::string_view text, bool isShown) {
    if (text.empty() && !isShown) return std::nullopt;
    return EnumFromName<Option>(text).value_or(Option::Unknown);
}

bool TL_Menu::HasButtonFor(Option option, const UI::Button* button) {
    if (button) return true;
    PelmorAssert::Code(fmt::format("SetButtonActions(): The button is null for option {}!", NameOf(option)));
    return false;
}

void TL_Menu::ReportUnacceptedOption(Option option) const {
    PelmorAssert::Code(
        fmt::format("SetButtonActionsAndSprites(): The option {} does not exist for {}!", NameOf(option), ScreenName));
}

TL_UIManager* TL_Menu::Manager() const {
    TL_UIManager* const menus = Object().GetComponentInParent<TL_UIManager>();
    if (!menus) PelmorAssert::Resource(fmt::format("{} is outside a TL_UIManager", Object().Path()));
    return menus;
}

void TL_Menu::Bind(UI::Button* button, const Action& action) {
    UIExtensions::SetOnClick(button, [this, action] {
        // Asked quietly: an action that needs the stack reports its lack itself.
        const auto* menus = Object().GetComponentInParent<TL_UIManager>();
        // After a first press on a push button a change is waiting, so a second press does nothing
        // until the end of the frame.
        if (!_AwaitsPlacement && !(menus && menus->IsChanging())) action();
    });
}

void TL_Menu::PushMenu(std::string_view uid) const {
    if (TL_UIManager* menus = Manager()) menus->PushMenu(uid);
}

void TL_Menu::PopActive() const {
    if (TL_UIManager* menus = Manager()) menus->PopActive();
}

void TL_Menu::BindPush(UI::Button* button, std::string uid) {
    // The action owns the UID as a string, because a view might outlive its text before the press.
    Bind(button, [this, uid = std::move(uid)] { PushMenu(uid); });
}

void TL_Menu::BindBack(UI::Button* button) {
    Bind(button, [this] { PopActive(); });
}

void TL_Menu::ShowPlacement(std::string_view key) { Ads().ShowAdPlacement(key); }

void TL_Menu::AfterPlacement(std::string_view key, const Delegate<void(bool, bool)>& finished) {
    _AwaitsPlacement = true;
    Ads().ShowAdPlacement(key, [this, finished](bool failed, bool completed) {
        // Cleared before the callback, which may request another placement and so set the flag
        // again.
        _AwaitsPlacement = false;
        finished(failed, completed);
    });
}

void TL_Menu::OnceOpened(std::string_view key, const Action& opened) {
    _AwaitsPlacement = true;
    Ads().ShowAdPlacement(key, {}, [this, opened] {
        _AwaitsPlacement = false;
        opened();
    });
}
