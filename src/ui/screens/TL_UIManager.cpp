/*
 * Passes remote configuration to the screens in the menu table, whether on the stack or not, and
 * switches their shared background.
 */
#include "ui/screens/TL_UIManager.h"

#include "platform/config/RemoteConfig.h"
#include "ui/framework/UIExtensions.h"
#include "ui/screens/TL_Menu.h"

void TL_UIManager::ValidateConfiguration(RemoteConfig& config) {
    for (Pelmor::KGUI::Menu* menu : AllMenus()) {
        // The cast yields null, and so skips, both a menu of another type and a row without an
        // instance.
        if (auto* screen = dynamic_cast<TL_Menu*>(menu)) screen->ValidateConfiguration(config);
    }
}

void TL_UIManager::ApplyConfiguration(const RemoteConfig& config) {
    ShouldShowContinue = config.GetBoolValue(_ShouldShowContinueKey);
    for (Pelmor::KGUI::Menu* menu : AllMenus()) {
        if (auto* screen = dynamic_cast<TL_Menu*>(menu)) screen->ApplyConfiguration(config);
    }
}

void TL_UIManager::ShowFullBkg(bool show) { UIExtensions::SetActive(_FullBkg, show); }
