#pragma once

#include <vector>

#include "engine/resources/ObjectTemplate.h"
#include "engine/ui/ScrollView.h"
#include "ui/screens/TL_Menu.h"

class NumberWidget;

/// The shell of a screen for tuning the simulation. It lists nothing, and the game never opens it.
class UI_DevSimSettings : public TL_Menu {
public:
    void Initialize(UIManager& manager) override;

    void Fields(auto& field) {
        TL_Menu::Fields(field);
        field("_NumberWidget", _NumberWidget);
        field("_BoolWidget", _BoolWidget);
        field("_View", _View);
        field("_Back", _Back);
    }

private:
    Asset<ObjectTemplate> _NumberWidget, _BoolWidget;
    Ref<UI::ScrollView> _View;
    Ref<UI::Button> _Back;
    std::vector<Ref<NumberWidget>> _Widgets;
    std::vector<std::vector<Ref<NumberWidget>>> _PacingWidgets;
};
