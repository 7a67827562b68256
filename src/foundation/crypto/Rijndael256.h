#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

/// The Rijndael cipher with a block of 256 bits, which AES left out and libcrypto therefore lacks.
/// It looks secret bytes up in tables, so it is not for use where an attacker can time it.
class Rijndael256 {
public:
    static constexpr size_t BlockSize = 32;
    using Block = std::array<std::uint8_t, BlockSize>;

    /// The key has 16, 24 or 32 bytes.
    explicit Rijndael256(std::span<const std::uint8_t> key);

    /// Cipher-block chaining, in place, over whole blocks.
    void EncryptChained(std::span<std::uint8_t> data, Block initialisationVector) const;
    void DecryptChained(std::span<std::uint8_t> data, Block initialisationVector) const;

private:
    Block Encrypt(Block state) const;
    Block Decrypt(Block state) const;
    std::span<const std::uint8_t> RoundKey(size_t round) const;

    std::vector<std::uint8_t> _RoundKeys;
};
