#include "engine/resources/Resource.h"
#include "foundation/crypto/PelmorCRC32.h"
#include "foundation/crypto/PelmorCryptoHelper.h"
#include "foundation/crypto/PelmorEncodingHelper.h"
#include "foundation/text/NumberText.h"
#include "foundation/text/Split.h"
#include "support/EngineTest.h"

using namespace PelmorCryptoHelper;
using namespace PelmorEncodingHelper;
using enum AESSize;

namespace {

using CryptoTest = EngineTest;
using Bytes = std::vector<uint8_t>;

TEST_F(CryptoTest, DecryptsTheTextsOfAnIndependentCipherLibrary) {
    const std::string table = ReadTestFile(TIDELINE_TESTS_FOLDER "/foundation/data/encrypted-texts.tsv");
    int rowCount = 0;
    for (const std::string_view row : Split(table, "\n")) {
        const std::vector<std::string_view> cells = Split(row, "\t");
        if (!ParseNumber<int>(cells[0])) continue;
        const auto size = [&](size_t cell) { return static_cast<AESSize>(ParseNumber<int>(cells.at(cell)).value()); };
        EXPECT_EQ(DecryptMessage(cells.at(4), cells.at(2), size(0), size(1)), cells.at(3)) << row;
        ++rowCount;
    }
    EXPECT_EQ(rowCount, 8);
}

TEST_F(CryptoTest, EveryEncryptionIsFreshAndDecrypts) {
    for (const AESSize block : {AES128, AES256}) {
        for (const AESSize key : {AES128, static_cast<AESSize>(192), AES256}) {
            for (const std::string& message : {std::string(), std::string(32, 'a'), std::string(70, 'b') + "é"}) {
                const std::string encrypted = EncryptMessage(message, "tide", block, key);
                EXPECT_NE(encrypted, EncryptMessage(message, "tide", block, key));
                EXPECT_EQ(DecryptMessage(encrypted, "tide", block, key), message);
            }
        }
    }
}

TEST_F(CryptoTest, WhatDoesNotDecryptIsAnError) {
    const std::pair<AESSize, std::string> samples[] = {
        {AES128, "IEVqj7TZ/iNIbZK33AEmSw==0MApU2kPReLDFWhWm5BXBQ=="},
        {AES256, "MFV6n8TpDjNYfaLH7BE2W4Clyu8UOV6DqM3yFzxhhqs=X7UdE0+QeKoEGY8+3Uqi4AsgsadySP4tmCl1g2FO33c="}};
    for (const auto& [block, text] : samples) {
        EXPECT_EQ(DecryptMessage(text + "\r\n", "tide", block, AES128), "");
        EXPECT_THROW(DecryptMessage(text, "wrong", block, AES128), CryptoError);
        for (size_t i = 0; i < text.size(); ++i) {
            EXPECT_THROW(DecryptMessage(text.substr(0, i), "tide", block, AES128), CryptoError) << i;
            EXPECT_THROW(DecryptMessage(std::string(text).replace(i, 1, "*"), "tide", block, AES128), CryptoError) << i;
        }
        EXPECT_THROW(DecryptMessage(std::string(text.size(), '='), "tide", block, AES128), CryptoError);
        EXPECT_THROW(DecryptMessage(std::string(text.size(), 'A'), "tide", block, AES128), CryptoError);
    }
    EXPECT_THROW(EncryptMessage("", "tide", static_cast<AESSize>(192), AES128), CryptoError);
    EXPECT_THROW(EncryptMessage("", "tide", AES128, static_cast<AESSize>(512)), CryptoError);
}

TEST_F(CryptoTest, FilesAndResourcesDecrypt) {
    TextAsset asset;
    asset.Text = EncryptFile(DataPath("log"), "three boats", "tide", AES256, AES256);
    EXPECT_EQ(DecryptFile(DataPath("log"), "tide", AES256, AES256), "three boats");
    EXPECT_EQ(DecryptFile(asset, "tide", AES256, AES256), "three boats");
    EXPECT_THROW(DecryptFile(DataPath("missing"), "tide", AES256, AES256), CryptoError);
    EXPECT_THROW(EncryptFile(DataPath("log/below"), "", "tide", AES256, AES256), CryptoError);
}

TEST(PelmorCRC32, MatchesTheStandardCheckValue) {
    EXPECT_EQ(PelmorCRC32::Calculate({}), 0u);
    EXPECT_EQ(PelmorCRC32::Calculate(Bytes{'1', '2', '3', '4', '5', '6', '7', '8', '9'}), 0xCBF43926u);
}

TEST(PelmorEncodingHelper, ConvertsOnlyWhatIsUtf8) {
    Bytes bytes;
    std::string text;
    EXPECT_TRUE(ConvertStringToByteArrayWithUtf8Encoder("é", bytes));
    EXPECT_FALSE(ConvertStringToByteArrayWithUtf8Encoder(std::nullopt, bytes));
    EXPECT_TRUE(ConvertByteArrayToStringWithUtf8Encoder(bytes, text));
    EXPECT_EQ(text, "é");
    bytes.pop_back();
    EXPECT_FALSE(ConvertByteArrayToStringWithUtf8Encoder(bytes, text));
    EXPECT_EQ(text, "");
}

TEST_F(CryptoTest, HexadecimalTextIsReadFromItsEnd) {
    const std::tuple<const char*, int, int, const char*> cases[] = {
        {"1A", 2, 26, nullptr},
        {"#ff00", 2, 0, nullptr},
        {"ff 00", 6, 65280, nullptr},
        {"1ffffffffe", 10, -2, nullptr},
        {"0xG", 1, 16, "Invalid character in string '0xG'"},
        {"12", 0, 18, "Not enough digits (0 desired, 2 found) in 12"},
        {"#", 2, -1, "Cleaned string is empty for '#'"},
        {"", 2, -1, "Empty String!"}};
    for (const auto& [text, digitCount, value, assertion] : cases) {
        Hardware.Log.Lines.clear();
        EXPECT_EQ(ConvertHexStringToInt(text, digitCount), value) << text;
        EXPECT_TRUE(assertion ? Logged(assertion) : Hardware.Log.Errors().empty()) << text;
    }
}

}  // namespace
