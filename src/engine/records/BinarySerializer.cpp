#include "engine/records/BinarySerializer.h"

namespace {
constexpr int MaxDepth = 64;
}

SerializationInfo::SerializationInfo(const SurrogateSelector& surrogates, int depth)
    : _Surrogates(surrogates), _Depth(depth) {
    if (depth > MaxDepth) throw SerializationError("Records are nested too deeply");
}

std::string_view SerializationInfo::Entry(std::string_view name) const {
    for (const auto& [entryName, bytes] : _Entries) {
        if (entryName == name) return bytes;
    }
    throw SerializationError("The bytes hold no entry \"" + std::string(name) + "\"");
}

void SerializationInfo::WriteEntries(BinaryWriter& writer) const {
    writer.Count(BinaryTag::Entries, _Entries.size());
    for (const auto& [name, bytes] : _Entries) {
        writer.Text(name);
        writer.Text(bytes);
    }
}

void SerializationInfo::ReadEntries(BinaryReader& reader) {
    for (size_t left = reader.Count(BinaryTag::Entries); left > 0; --left) {
        const std::string_view name = reader.Text();
        _Entries.emplace_back(name, reader.Text());
    }
}
