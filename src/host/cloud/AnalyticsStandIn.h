#pragma once

class JavaObject;

/// The analytics half of the cloud bridge. Each event, screen view and attribute becomes one line of JSON in
/// analytics.jsonl in the data folder, and nothing leaves the machine.
void InstallAnalyticsMethods(JavaObject& bridge);
