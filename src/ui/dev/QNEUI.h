#pragma once

#include "engine/math/Color.h"

/// A spare palette and two inventory enumerations, which the game's screens don't use.
namespace QNEUI {

namespace Colors::Buttons {
inline constexpr Color Gray = Color::FromBytes(134, 134, 134);
inline constexpr Color Blue = Color::FromBytes(65, 121, 182);
inline constexpr Color Red = Color::FromBytes(204, 79, 81);
inline constexpr Color White = Color::White();
}  // namespace Colors::Buttons

namespace Colors::Element {
inline constexpr Color RedBorder = Color::FromBytes(140, 80, 80);
inline constexpr Color BeigeFill = Color::FromBytes(219, 211, 183);
}  // namespace Colors::Element

namespace Colors::Rarity {
inline constexpr Color SuperCommon = Color::FromBytes(140, 80, 80);
inline constexpr Color Common = SuperCommon;
inline constexpr Color Uncommon = SuperCommon;
inline constexpr Color Rare = SuperCommon;
inline constexpr Color Epic = SuperCommon;
inline constexpr Color Legendary = SuperCommon;
}  // namespace Colors::Rarity

enum class IventoryCategories { All = 0, Resources = 1, Food = 2, Gear = 3 };
enum class InventoryFilter { None = 0, Safe = 1, Extra = 2, All = 65535 };

}  // namespace QNEUI
