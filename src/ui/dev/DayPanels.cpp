/*
 * Composes a day's title and writes it with the goal names into the panel's two texts.
 */
#include "ui/dev/DayPanels.h"

#include <fmt/core.h>

#include "game/levels/LevelSettings.h"

void DayPanel::Fill(std::string_view title, const LevelGoals& goals) {
    std::string names;
    // Each name ends its line, so two goals give "A\nB\n" and none gives an empty body.
    for (const LevelGoals::Goal& goal : goals.Goals) names += goal.Name + '\n';
    _Tile->SetValue(title);
    _Body->SetValue(names);
}

void UINewDay::Setup(int day, const LevelGoals& goals) { Fill(fmt::format("Day {}", day), goals); }

void UIDayComplete::Setup(int day, const LevelGoals& goals) { Fill(fmt::format("Day {} Complete!", day), goals); }
