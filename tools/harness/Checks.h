#pragma once

#include <string_view>

class GameSimMode;

/// Whether the log line is the engine's report of an exception that left a callback, routine or message handler.
bool ReportsEscapedException(std::string_view line);

/// Throws unless every place, heading and velocity in the harbour is finite, those of the boats' paths included.
void RequireFiniteWorld(const GameSimMode& sim);
