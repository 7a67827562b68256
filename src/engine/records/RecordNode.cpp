#include "engine/records/RecordNode.h"

#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// Reading, copying and searching a document all recurse.
constexpr int MaxDepth = 100;

const Json& ValueOf(const void* value) { return *static_cast<const Json*>(value); }

/// The way from `root` to a value inside it, such as ".Objects[2].Name".
std::optional<std::string> PlaceOf(const Json& root, const Json& wanted) {
    if (&root == &wanted) return "";
    if (!root.is_structured()) return std::nullopt;
    for (const auto& item : root.items()) {
        if (const auto rest = PlaceOf(item.value(), wanted)) {
            return (root.is_array() ? "[" + item.key() + "]" : "." + item.key()) + *rest;
        }
    }
    return std::nullopt;
}

/// Drops the library's "[json.exception.parse_error.101] ".
std::string_view WithoutTag(std::string_view message) { return message.substr(message.find("] ") + 2); }

/// A reading that builds nothing and stops past MaxDepth, made before the document is built. The library's filtering
/// reader could count the depth too, but looks through an object's whole parent at every object's end.
class DepthCounter : public nlohmann::json_sax<Json> {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool key(string_t&) override { return true; }
    bool start_object(size_t) override { return ++_Depth <= MaxDepth; }
    bool start_array(size_t) override { return ++_Depth <= MaxDepth; }
    bool end_object() override { return Leave(); }
    bool end_array() override { return Leave(); }
    bool parse_error(size_t, const std::string&, const Json::exception& error) override {
        throw RecordError(std::string(WithoutTag(error.what())));
    }

private:
    bool Leave() {
        --_Depth;
        return true;
    }

    int _Depth = 0;
};

}  // namespace

struct RecordNode::Document {
    Json Root;
};

RecordNode RecordNode::Parse(std::string_view text) {
    try {
        DepthCounter counter;
        if (!Json::sax_parse(text, &counter)) {
            throw RecordError(fmt::format("nested more than {} levels deep", MaxDepth));
        }
        auto document = std::make_shared<Document>(Document{Json::parse(text)});
        const Json* root = &document->Root;
        return {std::move(document), root, nullptr};
    } catch (const Json::exception& error) {
        throw RecordError(std::string(WithoutTag(error.what())));
    }
}

bool RecordNode::IsNull() const { return ValueOf(_Value).is_null(); }
bool RecordNode::IsText() const { return ValueOf(_Value).is_string(); }
bool RecordNode::IsList() const { return ValueOf(_Value).is_array(); }
bool RecordNode::IsObject() const { return ValueOf(_Value).is_object(); }

bool RecordNode::AsBool() const {
    if (!ValueOf(_Value).is_boolean()) Fail("expected true or false");
    return ValueOf(_Value).get<bool>();
}

int64_t RecordNode::AsInteger(int64_t min, int64_t max) const {
    const Json& value = ValueOf(_Value);
    if (value.is_number_unsigned()) return static_cast<int64_t>(AsUnsigned(max));
    const double number = AsNumber();
    if (!value.is_number_integer() && (number != std::trunc(number) || std::abs(number) > 0x1p53)) {
        Fail("expected a whole number");
    }
    const auto whole = value.get<int64_t>();
    if (whole < min || whole > max) Fail("the number is out of range");
    return whole;
}

uint64_t RecordNode::AsUnsigned(uint64_t max) const {
    const Json& value = ValueOf(_Value);
    const uint64_t whole = value.is_number_unsigned() ? value.get<uint64_t>() : AsInteger(0, INT64_MAX);
    if (whole > max) Fail("the number is out of range");
    return whole;
}

double RecordNode::AsNumber() const {
    if (!ValueOf(_Value).is_number()) Fail("expected a number");
    return ValueOf(_Value).get<double>();
}

float RecordNode::AsFloat() const {
    // The shortest text of the largest float lies a little above it.
    constexpr double Largest = std::numeric_limits<float>::max();
    const double number = AsNumber();
    if (std::abs(number) > Largest * (1 + 0x1p-25)) Fail("the number is out of range");
    return static_cast<float>(std::clamp(number, -Largest, Largest));
}

const std::string& RecordNode::AsText() const {
    if (!IsText()) Fail("expected text");
    return ValueOf(_Value).get_ref<const std::string&>();
}

std::vector<RecordNode> RecordNode::Elements() const {
    if (!IsList()) Fail("expected a list");
    std::vector<RecordNode> elements;
    for (const Json& element : ValueOf(_Value)) elements.push_back({_Document, &element, _Scope});
    return elements;
}

std::vector<std::string> RecordNode::Keys() const {
    if (!IsObject()) Fail("expected an object");
    std::vector<std::string> keys;
    for (const auto& [key, value] : ValueOf(_Value).get_ref<const Json::object_t&>()) keys.push_back(key);
    return keys;
}

std::optional<RecordNode> RecordNode::Find(std::string_view key) const {
    if (!IsObject()) Fail("expected an object");
    for (const auto& [name, value] : ValueOf(_Value).get_ref<const Json::object_t&>()) {
        if (name == key) return RecordNode(_Document, &value, _Scope);
    }
    return std::nullopt;
}

void RecordNode::RejectOtherKeys(const std::vector<std::string_view>& known) const {
    for (const std::string& key : Keys()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) Fail("unknown key \"" + key + "\"");
    }
}

RecordNode RecordNode::Within(const ReferenceScope* scope) const { return {_Document, _Value, scope}; }

void RecordNode::Fail(std::string_view problem) const {
    std::string place = PlaceOf(_Document->Root, ValueOf(_Value)).value_or("");
    if (place.starts_with('.')) place.erase(0, 1);
    throw RecordError(fmt::format("at {}: {}", place.empty() ? "the top" : place, problem));
}
