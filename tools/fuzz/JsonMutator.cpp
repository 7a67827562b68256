/*
 * Parses the input, gathers its values into a pool, and changes some of them before writing the
 * document out again. Each round of Mutate walks one path down from the root, and at each level
 * either replaces the value or hands it to the method for its kind. Strings that hold JSON go
 * through MutateText again, which adds their values to the same pool.
 */
#include "fuzz/JsonMutator.h"

#include <algorithm>
#include <cmath>

#include "foundation/json/JSONText.h"

using namespace Pelmor::Utilities;

namespace {

constexpr std::string_view AwkwardNumbers = R"([
    0, 1, -1, 2, 3, 4, 5, 100, 1000, -4000, 65536, 2147483647, -2147483648, 4294967296, 9223372036854775807,
    0.001, -0.5, 1.0E-30, 1.0E-45, 1.0E12, -1.0E20, 3.0E38, -3.0E38, 1.0E300
])";
constexpr std::string_view OtherAwkwardValues = R"([true, false, null, "", ".", "..", "/", "{0}", "NaN", [], {}])";

bool IsDocument(const JSONValue& value) { return value.As<JSONList>() || value.As<JSONObject>(); }

std::string MutateBytes(std::string_view text) {
    std::string bytes(text);
    // The change is made in place, so these 32 spare bytes are the most that the text can grow by.
    bytes.resize(text.size() + 32);
    bytes.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(bytes.data()), text.size(), bytes.size()));
    return bytes;
}

}  // namespace

std::string JsonMutator::MutateText(std::string_view text) {
    JSONValue document = ReadJSONOrNull(text);
    if (!IsDocument(document) || OneIn(12)) return MutateBytes(text);
    Collect(document);
    // Mutate draws from the pool, so Collect has to come first. Half the time there is one round,
    // a quarter of the time two, and so on.
    do {
        document = Mutate(document);
    } while (OneIn(2));
    return WriteJSON(document);
}

void JsonMutator::Collect(const JSONValue& value) {
    _Values.push_back(value);
    if (const auto* list = value.As<JSONList>()) {
        for (const JSONValue& element : *list) Collect(element);
    } else if (const auto* object = value.As<JSONObject>()) {
        for (const auto& member : *object) Collect(member.second);
    }
}

JSONValue JsonMutator::Mutate(const JSONValue& value) {
    if (OneIn(50)) return AwkwardValue();
    // A list or object is rarely swapped whole, so most walks get past it to the values inside. A
    // drawn value of another kind is passed over, and the walk goes on.
    if (OneIn(IsDocument(value) ? 30 : 3)) {
        const JSONValue& other = _Values[Draw(_Values.size())];
        if (other.GetKind() == value.GetKind()) return other;
    }
    if (const auto* list = value.As<JSONList>()) return MutateList(*list);
    if (const auto* object = value.As<JSONObject>()) return MutateObject(*object);
    if (const auto* text = value.As<std::string>()) return MutateString(*text);
    if (const auto* flag = value.As<bool>()) return !*flag;
    // Null ends up here too, and becomes an awkward number.
    return MutateNumber(value);
}

JSONList JsonMutator::MutateList(JSONList list) {
    if (list.empty()) return {AwkwardValue()};
    const auto chosen = list.begin() + DrawBySize(list);
    if (OneIn(12)) {
        list.erase(chosen);
    } else if (OneIn(12)) {
        list.insert(list.begin() + Draw(list.size() + 1), JSONValue(*chosen));
    } else {
        *chosen = Mutate(*chosen);
    }
    return list;
}

JSONObject JsonMutator::MutateObject(JSONObject object) {
    if (object.empty()) return object;
    JSONList values;
    for (const auto& member : object) values.push_back(member.second);
    // Copied rather than bound by reference, so that the key outlives its own removal.
    const auto [key, value] = object.begin()[DrawBySize(values)];
    if (OneIn(16)) {
        object.Remove(key);
    } else {
        object[key] = Mutate(value);
    }
    return object;
}

JSONValue JsonMutator::MutateString(const std::string& text) {
    if (text == "true" || text == "false") return text == "true" ? "false" : "true";
    if (!IsDocument(ReadJSONOrNull(text)) && OneIn(2)) return AwkwardValue().ToString();
    return MutateText(text);
}

JSONValue JsonMutator::MutateNumber(const JSONValue& number) {
    if (const auto* whole = number.As<int64_t>(); whole && OneIn(4)) return *whole / 2 + _Random.Range(-20, 20);
    if (const auto* real = number.As<double>(); real && OneIn(4)) return *real * _Random.Range(-4.0f, 4.0f);
    return AnyOf(AwkwardNumbers);
}

JSONValue JsonMutator::AwkwardValue() { return AnyOf(OneIn(2) ? AwkwardNumbers : OtherAwkwardValues); }

JSONValue JsonMutator::AnyOf(std::string_view jsonList) {
    const JSONList values = listFromJson(jsonList).value();
    return values[Draw(values.size())];
}

size_t JsonMutator::DrawBySize(const JSONList& values) {
    std::vector<float> sums;
    float sum = 0;
    // Texts of 0, 5 and 12 characters weigh 2, 3 and 4, so the sums are 2, 5 and 9, and a draw of
    // 4 picks index 1. An empty list would give index 0 with nothing there, so callers rule that
    // out first.
    for (const JSONValue& value : values) sums.push_back(sum += std::sqrt(4.0f + value.ToString().size()));
    return std::ranges::lower_bound(sums, _Random.Range(0.0f, sum)) - sums.begin();
}
