#pragma once

#include <string_view>

#include "engine/ui/Text.h"
#include "ui/framework/Menu.h"

struct LevelGoals;

/// Base of the two panels that list a day's goals under a title.
class DayPanel : public Pelmor::KGUI::Menu {
public:
    void Fields(auto& field) {
        Menu::Fields(field);
        field("_Tile", _Tile);
        field("_Body", _Body);
    }

protected:
    void Fill(std::string_view title, const LevelGoals& goals);

private:
    Ref<UI::Text> _Tile, _Body;
};

class UINewDay : public DayPanel {
public:
    void Setup(int day, const LevelGoals& goals);
};

class UIDayComplete : public DayPanel {
public:
    void Setup(int day, const LevelGoals& goals);
};
