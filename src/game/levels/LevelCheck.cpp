/*
 * Runs a level's numbers against the bounds of what they count or index and stops at the first
 * fault. One overload takes the parsed settings, the other the scene's root objects, and both rest
 * on the same colour count.
 */
#include "game/levels/LevelCheck.h"

#include <fmt/format.h>

#include "game/levels/GameStateSim.h"
#include "game/objects/Dock.h"
#include "game/objects/Land.h"

namespace {

/// For a number that must be from 0 to `count` - 1.
std::optional<std::string> FindRangeFault(std::string_view name, int value, size_t count) {
    if (value >= 0 && static_cast<size_t>(value) < count) return std::nullopt;
    return fmt::format("{} is {}, and must be from 0 to {}", name, value, static_cast<int>(count) - 1);
}

}  // namespace

namespace LevelCheck {

std::optional<std::string> FindFault(const GameStateSim& settings, size_t cargoColorCount) {
    if (cargoColorCount == 0) return "the game's settings have no cargo colours";
    // CargoTypes is a count, not an index, so using all the colours is allowed and the bound is
    // one higher. With 3 colours, 3 passes and 4 is reported as "must be from 0 to 3".
    if (auto fault = FindRangeFault("CargoTypes", settings.CargoTypes, cargoColorCount + 1)) return fault;
    for (const LevelSettings::PacingElement& row : settings.Settings.Pacing) {
        if (auto fault = FindRangeFault("a pacing row's CargoTypes", row.CargoTypes, cargoColorCount + 1)) return fault;
    }
    return FindRangeFault("PacingState", static_cast<int>(settings.PacingState),
                          static_cast<size_t>(PacingState::kSize));
}

std::optional<std::string> FindFault(std::span<GameObject* const> sceneRoots, size_t cargoColorCount) {
    bool hasLand = false;
    for (const GameObject* root : sceneRoots) {
        hasLand = hasLand || root->GetComponent<Land>();
        // Inactive docks are checked as well. Their cargo types are indices, so with 3 colours
        // only 0 to 2 pass.
        for (const Dock* dock : root->GetComponentsInChildren<Dock>(Inactive::Include)) {
            const std::string name = "a cargo type of " + dock->Object().Path();
            for (const int type : dock->CargoTypes) {
                if (auto fault = FindRangeFault(name, type, cargoColorCount)) return fault;
            }
        }
    }
    if (!hasLand) return "no root object has a Land";
    return std::nullopt;
}

}  // namespace LevelCheck
