/*
 * Encrypts and decrypts texts with a password. EncryptMessage draws a random initialisation
 * vector, pads the message, runs the cipher in place and joins two Base64 texts; DecryptMessage
 * undoes these steps in reverse, checking sizes before each use. RunCipher picks libcrypto's AES
 * or Rijndael256 by the length of the vector, so vector and padding must share one block size. The
 * file functions wrap the message functions, and failed checks leave through Require or RequireOk
 * as a CryptoError.
 */
#include "foundation/crypto/PelmorCryptoHelper.h"

#include <algorithm>
#include <limits>
#include <memory>

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "engine/core/Utf8.h"
#include "engine/resources/Resource.h"
#include "foundation/crypto/Rijndael256.h"
#include "foundation/files/PelmorFileSystem.h"
#include "foundation/text/CompositeFormat.h"

namespace PelmorCryptoHelper {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The values are those that EVP_CipherInit_ex expects for its direction argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

void Require(bool condition, const char* failure) {
    if (!condition) throw CryptoError(failure);
}

void RequireOk(PelmorFileSystem::Status status, std::string_view filename) {
    if (status != PelmorFileSystem::Status::Ok) throw CryptoError(CompositeFormat("{0}: {1}", filename, status));
}

/// As libcrypto takes it, with room to grow by the third that Base64 adds.
int LengthOf(const auto& bytes) {
    Require(bytes.size() <= std::numeric_limits<int>::max() / 2, "The text is too long");
    return static_cast<int>(bytes.size());
}

// 192 bits are valid for a key but not for a block, so they are refused here.
size_t BlockBytes(AESSize blockSize) {
    Require(blockSize == AESSize::AES128 || blockSize == AESSize::AES256, "A block has 128 or 256 bits");
    return static_cast<size_t>(blockSize) / 8;
}

std::string ToBase64(const Bytes& bytes) {
    // Four characters for every three bytes begun, and one for the terminating zero that
    // EVP_EncodeBlock writes. 16 bytes need 24 characters and 32 need 44, the two vector lengths
    // in the header.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(text.data(), bytes.data(), LengthOf(bytes));
    // The returned length leaves out the terminating zero.
    return {text.begin(), text.begin() + length};
}

Bytes FromBase64(std::string_view spacedText) {
    std::string text(spacedText);
    // Line breaks and blanks may stand anywhere in the text; they are gone before the length and
    // the comparison below matter.
    std::erase_if(text,
                  [](char character) { return std::string_view(" \t\r\n").find(character) != std::string_view::npos; });
    Bytes bytes(text.size());
    const int length =
        EVP_DecodeBlock(bytes.data(), reinterpret_cast<const std::uint8_t*>(text.data()), LengthOf(text));
    // It decodes padding as zeros wherever that stands, so the result is trimmed, and checked by encoding it again.
    bytes.resize(static_cast<size_t>(std::max<std::ptrdiff_t>(0, length - std::count(text.begin(), text.end(), '='))));
    // "QQ==" decodes to three bytes and is trimmed to one. A decoding error gives -1 and so no
    // bytes, which can't match a text that isn't empty. Misplaced padding and stray bits in the
    // last character fail here as well.
    Require(ToBase64(bytes) == text, "The encrypted text is not Base64");
    return bytes;
}

void AddPadding(Bytes& data, size_t blockBytes) {
    // Data that already fills its blocks gets a whole block more, so there is padding to remove in
    // every case. With blocks of 16, 5 bytes get 11 bytes of value 11, and 16 bytes get 16 of
    // value 16.
    const size_t count = blockBytes - data.size() % blockBytes;
    data.insert(data.end(), count, static_cast<std::uint8_t>(count));
}

void RemovePadding(Bytes& data, size_t blockBytes) {
    // Needs at least one whole block, which DecryptMessage has checked. The limit on the count
    // then keeps the comparison inside the data.
    const std::uint8_t count = data.back();
    const bool isPadded =
        count >= 1 && count <= blockBytes && std::count(data.end() - count, data.end(), count) == count;
    Require(isPadded, "Bad padding: the password is wrong or the encrypted text is damaged");
    data.resize(data.size() - count);
}

void RunAes(Direction direction, const Bytes& key, const Bytes& vector, Bytes& data) {
    // PasswordToKey yields 16, 24 or 32 bytes, so the last case is the 32.
    const EVP_CIPHER* cipher = key.size() == 16   ? EVP_aes_128_cbc()
                               : key.size() == 24 ? EVP_aes_192_cbc()
                                                  : EVP_aes_256_cbc();
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int written = 0;
    const bool isDone =
        context &&
        EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), vector.data(), static_cast<int>(direction)) &&
        EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
        EVP_CipherUpdate(context.get(), data.data(), &written, data.data(), LengthOf(data));
    // Without padding, whole blocks come out of the update completely, so no final call is needed.
    Require(isDone && written == LengthOf(data), "The cipher failed");
}

/// In place, over whole blocks of the initialisation vector's size.
void RunCipher(Direction direction, const Bytes& key, const Bytes& vector, Bytes& data) {
    // AES has blocks of 16 bytes only; the larger block needs the separate Rijndael
    // implementation.
    if (vector.size() != Rijndael256::BlockSize) return RunAes(direction, key, vector, data);
    Rijndael256::Block block;
    std::copy(vector.begin(), vector.end(), block.begin());
    if (direction == Direction::Encrypt) {
        Rijndael256(key).EncryptChained(data, block);
    } else {
        Rijndael256(key).DecryptChained(data, block);
    }
}

}  // namespace

Bytes PasswordToKey(std::string_view password, AESSize keySize) {
    const int bits = static_cast<int>(keySize);
    Require(bits == 128 || bits == 192 || bits == 256, "A key has 128, 192 or 256 bits");
    Bytes key(SHA256_DIGEST_LENGTH);
    // The digest fills all 32 bytes before the key is cut to size: 128 bits keep the first 16.
    Require(EVP_Digest(password.data(), password.size(), key.data(), nullptr, EVP_sha256(), nullptr), "SHA-256 failed");
    key.resize(static_cast<size_t>(bits / 8));
    return key;
}

std::string EncryptMessage(std::string_view message, std::string_view password, AESSize blockSize, AESSize keySize) {
    Bytes vector(BlockBytes(blockSize));
    // A fresh vector for each message makes equal messages under one password encrypt differently.
    Require(RAND_bytes(vector.data(), LengthOf(vector)) == 1, "No random bytes are to be had");
    Bytes data(message.begin(), message.end());
    AddPadding(data, vector.size());
    RunCipher(Direction::Encrypt, PasswordToKey(password, keySize), vector, data);
    // Encoded separately, so that the vector's part has a fixed length at which DecryptMessage can
    // cut. A message of 5 bytes with 128-bit blocks gives 24 + 24 characters.
    return ToBase64(vector) + ToBase64(data);
}

std::string EncryptFile(std::string_view filename, std::string_view message, std::string_view password,
                        AESSize blockSize, AESSize keySize) {
    // Encryption comes first, so if it fails the file hasn't been touched.
    std::string encrypted = EncryptMessage(message, password, blockSize, keySize);
    RequireOk(PelmorFileSystem::WriteFile(filename, encrypted), filename);
    return encrypted;
}

std::string DecryptMessage(std::string_view encrypted, std::string_view password, AESSize blockSize, AESSize keySize) {
    const size_t blockBytes = BlockBytes(blockSize);
    const size_t vectorLength = blockSize == AESSize::AES128 ? IVBase64Length128Bit : IVBase64Length256Bit;
    // Keeps the second substr below in range, so short input ends in a CryptoError.
    Require(encrypted.size() >= vectorLength, "The encrypted text is too short for its initialisation vector");
    const Bytes vector = FromBase64(encrypted.substr(0, vectorLength));
    // Blanks are dropped after the cut, so one among the vector's characters leaves it too short.
    // In the cipher text they do no harm.
    Require(vector.size() == blockBytes, "The initialisation vector is not one block long");
    Bytes data = FromBase64(encrypted.substr(vectorLength));
    // RemovePadding reads the last byte, and the ciphers work on whole blocks.
    Require(!data.empty() && data.size() % blockBytes == 0, "The cipher text is not made of whole blocks");

    RunCipher(Direction::Decrypt, PasswordToKey(password, keySize), vector, data);
    RemovePadding(data, blockBytes);
    return Utf8::FromFileBytes(std::string(data.begin(), data.end()));
}

std::string DecryptFile(std::string_view filename, std::string_view password, AESSize blockSize, AESSize keySize) {
    std::string encrypted;
    RequireOk(PelmorFileSystem::ReadFile(filename, encrypted), filename);
    return DecryptMessage(encrypted, password, blockSize, keySize);
}

std::string DecryptFile(const TextAsset& asset, std::string_view password, AESSize blockSize, AESSize keySize) {
    return DecryptMessage(Utf8::FromFileBytes(asset.Text), password, blockSize, keySize);
}

}  // namespace PelmorCryptoHelper
