#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"
#include "ui/screens/TL_Menu.h"

class GlobalData;

/// The shell of a developer screen: a list of widgets that lasts for one visit. The game never opens it.
class UI_Dev : public TL_Menu {
public:
    UI_Dev();

    void Initialize(UIManager& manager) override;
    void Show() override {}
    void Hide() override;

    void Fields(auto& field) {
        TL_Menu::Fields(field);
        field("_BackButton", _BackButton);
        field("_ScrollView", _ScrollView);
    }

protected:
    Ref<UI::Button> _BackButton;
    Ref<UI::ScrollView> _ScrollView;
    Ref<GlobalData> _GlobalData;
    std::vector<Ref<GameObject>> _Widgets;
};
