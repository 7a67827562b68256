/*
 * Computes a CRC-32 one byte at a time, through a table built at compile time.
 */
#include "foundation/crypto/PelmorCRC32.h"

#include <array>

namespace {

constexpr std::uint32_t ReflectedPolynomial = 0xEDB88320;

constexpr std::array<std::uint32_t, 256> Table = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t entry = byte;
        // Eight shifts per entry here save Calculate the loop over bits.
        for (int bit = 0; bit < 8; ++bit) entry = entry >> 1 ^ (entry & 1 ? ReflectedPolynomial : 0);
        table[byte] = entry;
    }
    return table;
}();

}  // namespace

std::uint32_t PelmorCRC32::Calculate(std::span<const std::uint8_t> buffer) {
    // Starting from all ones makes leading zero bytes count; an empty buffer gives 0.
    std::uint32_t remainder = 0xFFFFFFFF;
    for (const std::uint8_t byte : buffer) remainder = Table[(remainder ^ byte) & 0xFF] ^ remainder >> 8;
    return ~remainder;
}
