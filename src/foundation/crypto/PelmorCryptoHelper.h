#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class TextAsset;

/// A text that does not decrypt, a size that the format lacks, or a file that cannot be read or written.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Encrypts texts with a password into printable text: a random initialisation vector in Base64, and directly after it
/// the Base64 of the message under Rijndael with cipher-block chaining and PKCS #7 padding. Failures are CryptoErrors.
///
/// THE FORMAT IS NOT AUTHENTICATED. A changed text, or a wrong password, usually fails, but may decrypt to a different
/// message. The key is one unsalted hash of the password, so a weak password is quickly guessed. Stored files rely on
/// both; use it to keep data from casual eyes, and never to tell whether data can be trusted.
namespace PelmorCryptoHelper {

/// In bits, for blocks and for keys. A key may also have 192.
enum class AESSize { AES128 = 128, AES256 = 256 };

inline constexpr size_t IVBase64Length128Bit = 24;
inline constexpr size_t IVBase64Length256Bit = 44;
inline constexpr std::string_view LogChannel = "CryptoLog";

/// The first bytes of the password's SHA-256 digest.
std::vector<std::uint8_t> PasswordToKey(std::string_view password, AESSize keySize);

std::string EncryptMessage(std::string_view message, std::string_view password, AESSize blockSize, AESSize keySize);
/// Answers the encrypted text as well.
std::string EncryptFile(std::string_view filename, std::string_view message, std::string_view password,
                        AESSize blockSize, AESSize keySize);

std::string DecryptMessage(std::string_view encrypted, std::string_view password, AESSize blockSize, AESSize keySize);
std::string DecryptFile(std::string_view filename, std::string_view password, AESSize blockSize, AESSize keySize);
std::string DecryptFile(const TextAsset& asset, std::string_view password, AESSize blockSize, AESSize keySize);

}  // namespace PelmorCryptoHelper
