#pragma once

#include <string>
#include <vector>

/// The lines of analytics.jsonl in that data folder, in short: "LevelEnd CurrentLvl=1 CargoDel=3" for an event (with
/// "#" in place of "=" for a metric), "screen MainMenu" for a screen view and "attribute Tier=2" for an attribute.
/// Throws for a line that is not JSON.
std::vector<std::string> ReadAnalytics(const std::string& dataFolder);
