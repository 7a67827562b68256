/*
 * Turns values into tagged bytes and back, and seals a finished run of them. Writing appends a
 * tag, then a number or a count with its text. Reading takes pieces off the front of a view, so it
 * must ask for them in the order and sizes they were written. Opening checks the mark and checksum
 * before it hands back the payload.
 */
#include "engine/records/BinaryStream.h"

#include <limits>

namespace {

constexpr std::string_view FormatMark = "TLB1";
constexpr size_t CountSize = sizeof(uint32_t);
constexpr size_t ChecksumSize = sizeof(uint64_t);

// Bits above `size` bytes are dropped, which is why Count checks its range first. With size 4,
// 0x0102 becomes 02 01 00 00.
void AppendBits(std::string& bytes, uint64_t bits, size_t size) {
    for (size_t i = 0; i < size; ++i) bytes += static_cast<char>(bits >> (8 * i));
}

uint64_t BitsFrom(std::string_view bytes) {
    uint64_t bits = 0;
    // The cast to uint8_t keeps a byte such as 0xFF from being sign-extended over the higher bits
    // where char is signed.
    for (size_t i = 0; i < bytes.size(); ++i) bits |= uint64_t{static_cast<uint8_t>(bytes[i])} << (8 * i);
    return bits;
}

/// FNV-1a. It catches damage, not forgery.
uint64_t Checksum(std::string_view bytes) {
    uint64_t hash = 0xcbf29ce484222325;
    for (const char byte : bytes) hash = (hash ^ static_cast<uint8_t>(byte)) * 0x100000001b3;
    return hash;
}

}  // namespace

void BinaryWriter::Number(BinaryTag tag, uint64_t bits, size_t size) {
    Bytes += static_cast<char>(tag);
    AppendBits(Bytes, bits, size);
}

void BinaryWriter::Count(BinaryTag tag, size_t count) {
    if (count > std::numeric_limits<uint32_t>::max()) throw SerializationError("A value is too long to be written");
    Number(tag, count, CountSize);
}

void BinaryWriter::Text(std::string_view text) {
    Count(BinaryTag::Text, text.size());
    Bytes += text;
}

uint64_t BinaryReader::Number(BinaryTag tag, size_t size) {
    if (Take(1).front() != static_cast<char>(tag)) throw SerializationError("A value is of another type");
    return BitsFrom(Take(size));
}

size_t BinaryReader::Count(BinaryTag tag) {
    const uint64_t count = Number(tag, CountSize);
    if (count > _Rest.size()) throw SerializationError("A length runs past the end of the bytes");
    return count;
}

std::string_view BinaryReader::Text() { return Take(Count(BinaryTag::Text)); }

void BinaryReader::ExpectEnd() const {
    if (!_Rest.empty()) throw SerializationError("Bytes are left over after a value");
}

// The view points into the reader's input, which must outlive it.
std::string_view BinaryReader::Take(size_t size) {
    if (size > _Rest.size()) throw SerializationError("The bytes are cut off");
    const std::string_view taken = _Rest.substr(0, size);
    _Rest.remove_prefix(size);
    return taken;
}

std::string BinaryEnvelope::Seal(std::string_view payload) {
    std::string bytes(FormatMark);
    bytes += payload;
    AppendBits(bytes, Checksum(payload), ChecksumSize);
    return bytes;
}

std::string_view BinaryEnvelope::Open(std::string_view bytes) {
    // The smallest sealed form is 12 bytes, mark and checksum around an empty payload; with fewer,
    // the subtraction below could wrap around.
    if (!bytes.starts_with(FormatMark) || bytes.size() < FormatMark.size() + ChecksumSize) {
        throw SerializationError("The bytes are not a serialized record");
    }
    bytes.remove_prefix(FormatMark.size());
    const std::string_view payload = bytes.substr(0, bytes.size() - ChecksumSize);
    if (BitsFrom(bytes.substr(payload.size())) != Checksum(payload)) {
        throw SerializationError("The bytes are cut off or damaged");
    }
    return payload;
}
