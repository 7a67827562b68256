/*
 * Joins lists and maps into one separated text and splits such text again. Nothing is escaped, so
 * a field that contains the separator comes back as several fields.
 */
#include "foundation/bridge/PelmorPluginMessageHelper.h"

#include "foundation/log/PelmorLog.h"
#include "foundation/text/Split.h"

namespace PelmorPluginMessageHelper {
namespace {

void AppendField(std::string& message, std::string_view field) {
    if (!message.empty()) message += PelmorEventTokenSeparator;
    message += field;
}

}  // namespace

Fields SplitEventMessage(std::optional<std::string_view> message) {
    if (!message) return {};
    const std::vector<std::string_view> fields = Split(*message, PelmorEventTokenSeparator);
    return Fields(fields.begin(), fields.end());
}

StringMap StringToDictionary(std::optional<std::string_view> text) {
    const Fields fields = SplitEventMessage(text);
    // This also covers the empty text: it splits into one empty field, so an empty dictionary
    // survives the round trip.
    if (fields.size() % 2 != 0) return {};
    StringMap dictionary;
    for (size_t i = 0; i < fields.size(); i += 2) dictionary[fields[i]] = fields[i + 1];
    return dictionary;
}

std::string ListToString(const Fields& list) {
    std::string message;
    for (const std::string& element : list) AppendField(message, element);
    return message;
}

std::string ArrayToString(const std::optional<Fields>& array) {
    // A missing array is logged, while an empty one quietly gives the same empty text.
    if (array) return ListToString(*array);
    PelmorLog::Error(LogChannel, "NULL array sent to ArrayToString, defaulting to empty string return value");
    return {};
}

std::string DictionaryToString(const StringMap& dictionary) {
    std::string message;
    for (const auto& [key, value] : dictionary) {
        AppendField(message, key);
        // The separator is added unconditionally here, so an empty first key still yields two
        // fields.
        message.append(PelmorEventTokenSeparator).append(value);
    }
    return message;
}

}  // namespace PelmorPluginMessageHelper
