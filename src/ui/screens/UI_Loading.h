#pragma once

#include <string_view>

#include "ui/framework/Menu.h"

class UI_ProgressWidget;

/// Covers the screen while the game starts up or loads a level.
class UI_Loading : public Pelmor::KGUI::Menu {
public:
    /// From 0 to 1.
    void SetProgress(float progress);
    void SetDescription(std::string_view /*text*/) {}

    void Fields(auto& field) {
        Menu::Fields(field);
        field("_ProgressBar", _ProgressBar);
    }

private:
    Ref<UI_ProgressWidget> _ProgressBar;
};
