#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

/// Bytes that are cut off, damaged or of another type, or a value that cannot be written.
class SerializationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The byte before each value, so that none is read as what it isn't.
enum class BinaryTag : uint8_t { Bool = 1, Signed, Unsigned, Float, Text, List, Optional, Entries };

/// Appends the pieces of the binary form. Numbers go least significant byte first.
class BinaryWriter {
public:
    void Number(BinaryTag tag, uint64_t bits, size_t size);
    void Count(BinaryTag tag, size_t count);
    void Text(std::string_view text);

    std::string Bytes;
};

/// Takes those pieces off bytes that are not trusted. Every fault throws SerializationError.
class BinaryReader {
public:
    explicit BinaryReader(std::string_view bytes) : _Rest(bytes) {}

    uint64_t Number(BinaryTag tag, size_t size);
    /// Never more than the bytes that are left.
    size_t Count(BinaryTag tag);
    std::string_view Text();
    void ExpectEnd() const;

private:
    std::string_view Take(size_t size);

    std::string_view _Rest;
};

/// What goes around a whole value: a mark of the format before it and a checksum after it.
namespace BinaryEnvelope {

std::string Seal(std::string_view payload);
/// The payload, which points into `bytes`.
std::string_view Open(std::string_view bytes);

}  // namespace BinaryEnvelope
