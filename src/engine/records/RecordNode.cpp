#include "engine/records/RecordNode.h"

#include <cmath>
#include <unordered_map>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// Reading, copying and searching a document all recurse.
constexpr size_t MaxDepth = 100;
// Up to this many keys, an object that is being read is searched key by key; past it, through a table.
constexpr size_t FewKeys = 16;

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

/// Builds a document in one reading, and stops past MaxDepth. The library's own builder looks through an object's keys
/// one by one at each key, which takes time in the square of them, and copies an object's members whenever it makes
/// room for more. This one gathers an object's members apart, through a table once they are many, and moves them into
/// the object at its end. A key that comes again keeps its first place and takes its last value, as there.
class DocumentBuilder : public nlohmann::json_sax<Json> {
public:
    explicit DocumentBuilder(Json& root) : _Root(root) {}

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override { return Put(value); }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t& value) override { return Put(std::move(value)); }
    bool start_object(size_t) override { return Open(Json::value_t::object); }
    bool start_array(size_t) override { return Open(Json::value_t::array); }
    bool key(string_t& key) override;
    bool end_object() override;
    bool end_array() override {
        --_Depth;
        return true;
    }
    bool parse_error(size_t, const std::string&, const Json::exception& error) override {
        throw RecordError(std::string(WithoutTag(error.what())));
    }

private:
    /// An open list or object. Its storage is kept for the next one at its depth.
    struct Level {
        Json* Value = nullptr;
        std::vector<std::pair<std::string, Json>> Members;
        std::unordered_map<std::string, size_t> Positions;  ///< Of the members' keys, once there are many.

        std::optional<size_t> PositionOf(const std::string& key) const;
        void Add(std::string key);
    };

    /// Where the next value goes.
    Json& Place() {
        if (_Depth == 0) return _Root;
        Level& level = _Levels[_Depth - 1];
        return level.Value->is_array() ? level.Value->emplace_back() : level.Members[_Member].second;
    }
    bool Put(Json value) {
        Place() = std::move(value);
        return true;
    }
    bool Open(Json::value_t kind);

    Json& _Root;
    std::vector<Level> _Levels;
    size_t _Depth = 0;
    size_t _Member = 0;  ///< The position of the last key in its object.
};

std::optional<size_t> DocumentBuilder::Level::PositionOf(const std::string& key) const {
    if (Members.size() > FewKeys) {
        const auto found = Positions.find(key);
        return found == Positions.end() ? std::nullopt : std::optional(found->second);
    }
    for (size_t position = 0; position < Members.size(); ++position) {
        if (Members[position].first == key) return position;
    }
    return std::nullopt;
}

void DocumentBuilder::Level::Add(std::string key) {
    Members.emplace_back(std::move(key), nullptr);
    if (Members.size() <= FewKeys) return;
    const size_t first = Positions.empty() ? 0 : Members.size() - 1;
    for (size_t position = first; position < Members.size(); ++position)
        Positions.emplace(Members[position].first, position);
}

bool DocumentBuilder::Open(Json::value_t kind) {
    if (_Depth == MaxDepth) return false;
    Json& value = Place();
    value = kind;
    if (_Depth == _Levels.size()) _Levels.emplace_back();
    _Levels[_Depth++].Value = &value;
    return true;
}

bool DocumentBuilder::key(string_t& key) {
    Level& level = _Levels[_Depth - 1];
    if (const std::optional<size_t> known = level.PositionOf(key)) {
        _Member = *known;
    } else {
        _Member = level.Members.size();
        level.Add(std::move(key));
    }
    return true;
}

bool DocumentBuilder::end_object() {
    Level& level = _Levels[--_Depth];
    Json::object_t& members = level.Value->get_ref<Json::object_t&>();
    // Moved in once, into room made once: a member's value is never copied.
    members.reserve(level.Members.size());
    for (auto& [key, value] : level.Members) members.emplace_back(std::move(key), std::move(value));
    level.Members.clear();
    level.Positions.clear();
    return true;
}

}  // namespace

struct RecordNode::Document {
    Json Root;
};

RecordNode RecordNode::Parse(std::string_view text) {
    try {
        auto document = std::make_shared<Document>(Document{});
        DocumentBuilder builder(document->Root);
        if (!Json::sax_parse(text, &builder)) {
            throw RecordError(fmt::format("nested more than {} levels deep", MaxDepth));
        }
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
