/*
 * Appends JSON to one string and keeps no stack of open lists or objects: the last byte alone
 * decides whether a comma is due. Callers must therefore pair each Begin with its End and follow
 * each Key with one value. Closing brackets bypass Append, so they get no comma.
 */
#include "engine/records/RecordWriter.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/core/Utf8.h"

void RecordWriter::Null() { Append("null"); }
void RecordWriter::Bool(bool value) { Append(value ? "true" : "false"); }
void RecordWriter::Integer(int64_t value) { Append(std::to_string(value)); }
void RecordWriter::Unsigned(uint64_t value) { Append(std::to_string(value)); }
void RecordWriter::Number(float value) { std::isfinite(value) ? Append(fmt::format("{}", value)) : Null(); }
void RecordWriter::Number(double value) { std::isfinite(value) ? Append(fmt::format("{}", value)) : Null(); }

void RecordWriter::Text(std::string_view value) {
    Append("\"");
    while (!value.empty()) {
        const char32_t character = Utf8::TakeCharacter(value);
        if (character == '"' || character == '\\') _Json += '\\';
        if (character < ' ') {
            _Json += fmt::format("\\u{:04x}", static_cast<int>(character));
        } else {
            Utf8::Append(_Json, character);
        }
    }
    _Json += '"';
}

void RecordWriter::BeginList() { Append("["); }
void RecordWriter::EndList() { _Json += ']'; }
void RecordWriter::BeginObject() { Append("{"); }
void RecordWriter::EndObject() { _Json += '}'; }

void RecordWriter::Key(std::string_view key) {
    Text(key);
    _Json += ':';
}

void RecordWriter::Append(std::string_view value) {
    // After {"a":1 the last byte is 1, so a comma follows; after {"a": none does. Text ends in a
    // quote, so a bracket inside it doesn't count.
    const bool isFirst = _Json.empty() || std::string_view("[{:").find(_Json.back()) != std::string_view::npos;
    if (!isFirst) _Json += ',';
    _Json += value;
}
