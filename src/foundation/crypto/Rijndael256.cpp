/*
 * Enciphers and deciphers data in chained 32-byte blocks, using tables worked out at compile time
 * from the field arithmetic. The constructor stretches the key into fifteen round keys, which the
 * const methods then only read. The chained methods walk the data and hand each block to Encrypt
 * or Decrypt, which pass a state by value through the small functions of the unnamed namespace.
 * Decrypt undoes the steps of Encrypt in reverse order, so a change to one must be mirrored in the
 * other.
 */
#include "foundation/crypto/Rijndael256.h"

#include <algorithm>
#include <bit>

namespace {

using Byte = std::uint8_t;
using Block = Rijndael256::Block;
using Table = std::array<Byte, 256>;

// A block is eight columns of four bytes, one column after the other.
constexpr size_t Rows = 4;
constexpr size_t Columns = Rijndael256::BlockSize / Rows;
constexpr size_t Rounds = 14;
using Column = std::array<Byte, Rows>;

// How many columns further on each row is fetched from, wrapping after eight. The inverse
// completes each shift to eight: byte 1 comes from byte 5, and on the way back byte 5 comes from 5
// + 7 * 4 = 33, wrapped to 1.
constexpr std::array<size_t, Rows> RowShifts{0, 1, 3, 4};
constexpr std::array<size_t, Rows> InverseRowShifts{0, Columns - 1, Columns - 3, Columns - 4};
constexpr Column Mix{2, 3, 1, 1};
constexpr Column InverseMix{14, 11, 13, 9};

/// In the cipher's field, modulo x^8 + x^4 + x^3 + x + 1.
constexpr Byte Multiply(Byte a, Byte b) {
    Byte product = 0;
    for (; b != 0; b >>= 1) {
        if (b & 1) product ^= a;
        // A bit pushed out at the top is folded back in as 0x1B, so 0x80 times 2 gives 0x1B.
        a = static_cast<Byte>(a << 1 ^ (a & 0x80 ? 0x1B : 0));
    }
    return product;
}

constexpr Table SBox = [] {
    // The powers of 3 are all the elements but 0, and 0xF6 is the inverse of 3.
    constexpr Byte Offset = 0x63;
    Table box{Offset};
    Byte element = 1;
    Byte inverse = 1;
    // Both values step on together and stay inverses until element is back at 1. Zero has no
    // inverse and keeps the bare offset. For element 1 the five turns combine to 0x1F, so box[1]
    // is 0x63 ^ 0x1F = 0x7C.
    do {
        box[element] = Offset;
        for (int turn = 0; turn < 5; ++turn) box[element] ^= std::rotl(inverse, turn);
        element = Multiply(element, 3);
        inverse = Multiply(inverse, 0xF6);
    } while (element != 1);
    return box;
}();

constexpr Table InverseSBox = [] {
    Table box{};
    for (size_t i = 0; i < box.size(); ++i) box[SBox[i]] = static_cast<Byte>(i);
    return box;
}();

template <class Bytes>
Bytes Substitute(Bytes bytes, const Table& box) {
    for (Byte& byte : bytes) byte = box[byte];
    return bytes;
}

Block Add(Block state, std::span<const Byte> other) {
    for (size_t i = 0; i < state.size(); ++i) state[i] ^= other[i];
    return state;
}

Block ShiftRows(const Block& state, const std::array<size_t, Rows>& shifts) {
    Block shifted;
    for (size_t i = 0; i < state.size(); ++i) shifted[i] = state[(i + shifts[i % Rows] * Rows) % state.size()];
    return shifted;
}

Block MixColumns(const Block& state, const Column& factors) {
    Block mixed{};
    for (size_t i = 0; i < state.size(); ++i) {
        const size_t top = i - i % Rows;
        for (size_t k = 0; k < Rows; ++k) mixed[i] ^= Multiply(state[top + (i + k) % Rows], factors[k]);
    }
    return mixed;
}

Block BlockAt(std::span<const Byte> data) {
    Block block;
    std::copy_n(data.begin(), block.size(), block.begin());
    return block;
}

}  // namespace

Rijndael256::Rijndael256(std::span<const Byte> key) : _RoundKeys(key.begin(), key.end()) {
    constexpr size_t LongestKey = 32;
    Byte roundConstant = 1;
    while (_RoundKeys.size() < (Rounds + 1) * BlockSize) {
        Column column;
        std::copy(_RoundKeys.end() - Rows, _RoundKeys.end(), column.begin());
        const size_t placeInKey = _RoundKeys.size() % key.size();
        if (placeInKey == 0) {
            column = Substitute(Column{column[1], column[2], column[3], column[0]}, SBox);
            // The constant sets each stretch of key length apart from the one before. It doubles
            // in the field, so after 0x80 comes 0x1B.
            column[0] ^= roundConstant;
            roundConstant = Multiply(roundConstant, 2);
        } else if (key.size() == LongestKey && placeInKey == LongestKey / 2) {
            column = Substitute(column, SBox);
        }
        // The size grows with each byte, so the index moves along exactly one key length behind
        // the end.
        for (const Byte byte : column) _RoundKeys.push_back(byte ^ _RoundKeys[_RoundKeys.size() - key.size()]);
    }
}

void Rijndael256::EncryptChained(std::span<Byte> data, Block initialisationVector) const {
    for (Block previous = initialisationVector; data.size() >= BlockSize; data = data.subspan(BlockSize)) {
        previous = Encrypt(Add(previous, data));
        std::copy(previous.begin(), previous.end(), data.begin());
    }
}

void Rijndael256::DecryptChained(std::span<Byte> data, Block initialisationVector) const {
    for (Block previous = initialisationVector; data.size() >= BlockSize; data = data.subspan(BlockSize)) {
        // The next block needs these encrypted bytes, and the copy below overwrites them in place.
        const Block encrypted = BlockAt(data);
        const Block plain = Add(Decrypt(encrypted), previous);
        std::copy(plain.begin(), plain.end(), data.begin());
        previous = encrypted;
    }
}

Block Rijndael256::Encrypt(Block state) const {
    state = Add(state, RoundKey(0));
    for (size_t round = 1; round <= Rounds; ++round) {
        state = ShiftRows(Substitute(state, SBox), RowShifts);
        // The last round leaves the mixing out, and Decrypt skips it in the same round.
        if (round < Rounds) state = MixColumns(state, Mix);
        state = Add(state, RoundKey(round));
    }
    return state;
}

Block Rijndael256::Decrypt(Block state) const {
    for (size_t round = Rounds; round >= 1; --round) {
        state = Add(state, RoundKey(round));
        if (round < Rounds) state = MixColumns(state, InverseMix);
        state = Substitute(ShiftRows(state, InverseRowShifts), InverseSBox);
    }
    return Add(state, RoundKey(0));
}

std::span<const Byte> Rijndael256::RoundKey(size_t round) const {
    return std::span(_RoundKeys).subspan(round * BlockSize, BlockSize);
}
