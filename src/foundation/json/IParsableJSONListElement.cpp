/*
 * Converts records to JSON values and texts, and lists to and from an object that holds a count
 * and numbered entries. Two entries become the keys Count, Entry0 and Entry1.
 */
#include "foundation/json/IParsableJSONListElement.h"

#include "foundation/json/DictionaryHelper.h"
#include "foundation/text/CompositeFormat.h"

namespace Pelmor::Utilities {
namespace {

constexpr std::string_view CountKey = "Count";
constexpr int CountOfNoList = -1;

std::string EntryKey(size_t index) { return "Entry" + std::to_string(index); }

}  // namespace

JSONValue RecordToValue(const IParsableJSONListElement& record) {
    std::optional<JSONObject> dict = record.ToDict();
    return dict ? JSONValue(std::move(*dict)) : JSONValue();
}

JSONObject ToCountedForm(const JSONList& entries) {
    JSONObject dict;
    dict.Add(CountKey, static_cast<int>(entries.size()));
    for (size_t i = 0; i < entries.size(); ++i) dict.Add(EntryKey(i), entries[i]);
    return dict;
}

std::optional<JSONList> FromCountedForm(const JSONObject& dict) {
    // A missing count reads as 0 and so gives an empty list, whereas -1 stands for no list at all
    // and must be tested before the other negative numbers are refused.
    const int count = DictionaryHelper::ReadInt(dict, CountKey);
    if (count == CountOfNoList) return std::nullopt;
    if (count < 0) throw JSONError(CompositeFormat("A list cannot have {0} entries", count));

    JSONList entries;
    bool areAllObjects = true;
    for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
        const JSONValue* entry = dict.Find(EntryKey(i));
        if (!entry) throw JSONError(CompositeFormat("A list of {0} entries lacks '{1}'", count, EntryKey(i)));
        // The loop goes on after an entry that is no object, so a missing later entry still
        // throws. Otherwise one such entry, a null for instance, makes the whole result none.
        areAllObjects = areAllObjects && entry->As<JSONObject>();
        entries.push_back(*entry);
    }
    if (!areAllObjects) return std::nullopt;
    return entries;
}

std::string IParsableJSONListElementMethods::ToJSONString(const IParsableJSONListElement& element) {
    const std::optional<JSONObject> dict = element.ToDict();
    return dict ? toJson(*dict) : "";
}

// The element is touched only once the text has yielded an object; from there its own FromDict
// decides the answer.
bool IParsableJSONListElementMethods::FromJSONString(IParsableJSONListElement& element, std::string_view json) {
    if (json.empty()) return false;
    const std::optional<JSONObject> dict = dictionaryFromJson(json);
    return dict && element.FromDict(*dict);
}

}  // namespace Pelmor::Utilities
