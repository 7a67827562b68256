#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Builds compact JSON text, value by value, and places the commas.
class RecordWriter {
public:
    void Null();
    void Bool(bool value);
    void Integer(int64_t value);
    void Unsigned(uint64_t value);
    /// The shortest text that reads back the same; null for what is not finite.
    void Number(float value);
    void Number(double value);
    void Text(std::string_view value);

    void BeginList();
    void EndList();
    void BeginObject();
    void Key(std::string_view key);
    void EndObject();

    const std::string& Json() const { return _Json; }

private:
    void Append(std::string_view value);

    std::string _Json;
};
