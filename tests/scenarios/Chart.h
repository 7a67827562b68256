#pragma once

#include <span>
#include <vector>

#include "engine/math/Math.h"

class GameSimMode;

/// The corners of a way over the water that keeps clear of the coast, both ends included, as a player would draw it.
/// Points are pixels from the top left. Where there is no such way, it is the straight line. It also gives a
/// wide berth to the buoys, which are (x, z) points of the world.
std::vector<Vector2> FindRoute(const GameSimMode& sim, Vector2 from, Vector2 to, std::span<const Vector2> buoys = {});
