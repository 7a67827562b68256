/*
 * Records analytics calls as lines of JSON in the persistent data folder. The methods defined on
 * the bridge share one AnalyticsLog; those that record something build a list of members and pass
 * it to Write, which adds the time and appends a line. Nothing is written until Init or
 * EnableAnalytics switches the log on.
 */
#include "host/cloud/AnalyticsStandIn.h"

#include "engine/core/DateTime.h"
#include "engine/device/Device.h"
#include "engine/records/RecordWriter.h"
#include "host/SystemStandIn.h"
#include "host/cloud/BoundedLogFile.h"

namespace {

// This comes to 1,048,576 bytes.
constexpr size_t MaxFileBytes = 1 << 20;

/// A text, an integer, or a map of such.
void WriteValue(RecordWriter& writer, const JavaValue& value);

// WriteValue calls back here for a map inside a map, so maps may nest.
void WriteObject(RecordWriter& writer, const JavaMapEntries& entries) {
    writer.BeginObject();
    for (const auto& [key, value] : entries) {
        writer.Key(key);
        WriteValue(writer, value);
    }
    writer.EndObject();
}

void WriteValue(RecordWriter& writer, const JavaValue& value) {
    const JavaHandle* object = std::get_if<JavaHandle>(&value);
    if (object && *object) {
        const auto* entries = std::any_cast<JavaMapEntries>(&(*object)->State);
        // An object whose State holds no map entries is taken for a boxed integer and has to
        // answer intValue.
        entries ? WriteObject(writer, *entries) : writer.Integer((*object)->Call<int32_t>("intValue"));
    } else if (const auto* number = std::get_if<int32_t>(&value)) {
        writer.Integer(*number);
    } else {
        writer.Text(FromJava<std::string>(value));
    }
}

// Fills State alone and defines no "put", which is enough for WriteValue, as it reads State
// directly.
JavaHandle MapOf(JavaMapEntries entries) {
    auto map = std::make_shared<JavaObject>("java.util.HashMap");
    map->State = std::move(entries);
    return map;
}

class AnalyticsLog {
public:
    explicit AnalyticsLog(const std::string& folder)
        : _File(folder + "/analytics.jsonl", folder + "/analytics.1.jsonl", MaxFileBytes) {}

    /// A name alone, with one attribute or metric, or with a map of each.
    void LogEvent(std::span<const JavaValue> args) {
        if (args.size() != 1 && args.size() != 3) throw JavaError("LogEvent takes one argument or three");
        // Both start out as empty maps, so the line of an event has both members even when only a
        // name is given.
        JavaValue attributes = MapOf({}), metrics = MapOf({});
        // An object as second argument means that two maps follow the name; otherwise it is the
        // name of a single attribute or metric.
        if (args.size() == 3 && std::holds_alternative<JavaHandle>(args[1])) {
            attributes = args[1];
            metrics = args[2];
        } else if (args.size() == 3) {
            // A plain integer counts as a metric, anything else as an attribute. The arguments
            // "Win", "score" and 7 give metrics of {"score": 7} and no attributes.
            JavaValue& map = std::holds_alternative<int32_t>(args[2]) ? metrics : attributes;
            map = MapOf({{FromJava<std::string>(args[1]), args[2]}});
        }
        Write({{"event", args[0]}, {"attributes", attributes}, {"metrics", metrics}});
    }

    void Write(JavaMapEntries members) {
        // The one place where the switch is tested, so it silences events, screens, attributes and
        // users alike.
        if (!IsEnabled) return;
        members.emplace_back("utc", DateTime::UtcNow().ToString());
        RecordWriter writer;
        WriteObject(writer, members);
        _File.AppendLine(writer.Json());
    }

    bool IsEnabled = false;

private:
    BoundedLogFile _File;
};

}  // namespace

void InstallAnalyticsMethods(JavaObject& bridge) {
    // The methods' captures own the log together, so it lives as long as one of them does. The
    // folder is read only now, at installation.
    const auto log = std::make_shared<AnalyticsLog>(Device::Current().Facts.PersistentDataFolder);
    bridge.Define("Init", [log](const std::string& /*userId*/, bool enable) {
        log->IsEnabled = enable;
        return true;
    });
    bridge.Define("EnableAnalytics", [log](bool enable) { log->IsEnabled = enable; });
    // Defined raw because the number and types of the arguments vary, and LogEvent has to tell the
    // forms apart itself.
    bridge.DefineRaw("LogEvent", [log](std::span<const JavaValue> args) {
        log->LogEvent(args);
        return JavaValue();
    });
    bridge.Define("SetScreenName", [log](const std::string& screen, const std::string& className) {
        log->Write({{"screen", screen}, {"class", className}});
    });
    bridge.Define("SetAttribute", [log](const std::string& name, const std::string& value) {
        log->Write({{"attribute", name}, {"value", value}});
    });
    bridge.Define("SetUserId", [log](const std::string& userId) { log->Write({{"user", userId}}); });
}
