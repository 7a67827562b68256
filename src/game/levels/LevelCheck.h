#pragma once

#include <optional>
#include <span>
#include <string>

class GameObject;
struct GameStateSim;

/// Finds what would make a level unplayable, above all a number that indexes something and is out of its range. Each
/// answers the first fault in words, or none.
namespace LevelCheck {

std::optional<std::string> FindFault(const GameStateSim& settings, size_t cargoColorCount);
std::optional<std::string> FindFault(std::span<GameObject* const> sceneRoots, size_t cargoColorCount);

}  // namespace LevelCheck
