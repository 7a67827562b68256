/*
 * Turns the analytics file, one JSON record per line, into short texts that tests can compare, in
 * the order of the file.
 */
#include "support/AnalyticsFile.h"

#include <climits>
#include <fstream>

#include "engine/records/RecordNode.h"

namespace {

// The key present decides the kind, and a record with neither "screen" nor "attribute" must be an
// event. An event reads like "ApplicationPause Cause=AppBkg", with metrics after "#" instead of
// "=".
std::string Summarize(const RecordNode& line) {
    if (const auto screen = line.Find("screen")) return "screen " + screen->AsText();
    if (const auto name = line.Find("attribute")) {
        return "attribute " + name->AsText() + "=" + line.Find("value").value().AsText();
    }
    std::string summary = line.Find("event").value().AsText();
    const RecordNode attributes = line.Find("attributes").value(), metrics = line.Find("metrics").value();
    for (const std::string& key : attributes.Keys()) summary += " " + key + "=" + attributes.Find(key)->AsText();
    for (const std::string& key : metrics.Keys()) {
        summary += " " + key + "#" + std::to_string(metrics.Find(key)->AsInteger(INT_MIN, INT_MAX));
    }
    return summary;
}

}  // namespace

std::vector<std::string> ReadAnalytics(const std::string& dataFolder) {
    std::vector<std::string> summaries;
    // A missing file yields an empty list, as the first getline fails.
    std::ifstream file(dataFolder + "/analytics.jsonl");
    for (std::string line; std::getline(file, line);) summaries.push_back(Summarize(RecordNode::Parse(line)));
    return summaries;
}
