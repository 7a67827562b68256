/*
 * Checks that JSON text is read and written correctly: valid documents, damaged ones that are read
 * leniently, cut-off or deeply nested ones that throw, and the layout used for saving. Most tests
 * are tables of input and expected result, passed through ReadJSON and WriteJSON so that each
 * direction checks the other. ErrorOfReading turns a JSONError into its message, and an empty
 * string stands for success. Complaints of the lenient reader are looked up in the fixture's log.
 */
#include <bit>
#include <cmath>
#include <limits>
#include <locale>
#include <random>

#include "foundation/json/JSONText.h"
#include "foundation/json/JSONTools.h"
#include "foundation/json/PelmorJSONHelper.h"
#include "support/EngineTest.h"

using namespace Pelmor::Utilities;
using namespace std::string_literals;

namespace {

enum class Tide { Ebb, Flood };
ENUM_NAMES(Tide, Ebb, Flood)

using JSONTextTest = EngineTest;

std::string ErrorOfReading(const std::string& text) {
    try {
        ReadJSON(text);
        return "";
    } catch (const JSONError& error) {
        return error.what();
    }
}

TEST_F(JSONTextTest, ValidDocumentsReadToTheirValuesAndSurviveBeingWritten) {
    // Values beyond a double's range are clamped, so 1e999 reads as the largest finite double, and
    // 1e-999 becomes zero. A repeated key keeps its last value, here 2 for "b". The s suffix on
    // the expected string matters: without it the literal would end at the \0.
    const std::pair<const char*, JSONValue> cases[] = {
        {" null", {}},
        {"-9223372036854775808", std::numeric_limits<int64_t>::min()},
        {"18446744073709551615", std::numeric_limits<uint64_t>::max()},
        {"5.0", 5.0},
        {"1e5", 1e5},
        {"-2.5E-3", -0.0025},
        {"1e+22", 1e22},
        {"5e-324", 5e-324},
        {"1e-999", 0.0},
        {"1e999", std::numeric_limits<double>::max()},
        {"-0.1E+99999999999999999999", std::numeric_limits<double>::lowest()},
        {R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
        {R"("é\u00E9\ud83d\udea2🚢\u0000!")", "éé🚢🚢\0!"s},
        {"[true,\n\tfalse , [ ] ]", JSONList{true, false, JSONList()}},
        {R"({"b": 1, "a": {"": null}, "b": 2})", JSONObject{{"b", int64_t{2}}, {"a", JSONObject{{"", nullptr}}}}}};
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(ReadJSON(text), value) << text;
        for (const bool format : {false, true}) EXPECT_EQ(ReadJSON(WriteJSON(value, format)), value) << text;
    }
    // Clamped numbers and repeated keys count as valid, so they may not leave an error line
    // either.
    EXPECT_TRUE(Hardware.Log.Errors().empty());
}

TEST_F(JSONTextTest, FaultyDocumentsReadLeniently) {
    const std::pair<const char*, const char*> cases[] = {
        {"  \n", "null"},
        {"maybe", "null"},
        {"{} trailing", "{}"},
        {R"({,"a":1 "b":[,1 2,,],})", R"({"a":1,"b":[1,2]})"},
        {R"({"a" 1})", "null"},
        {R"({"a":})", "null"},
        {"[}", "null"},
        {R"({"a":[1,oops,{"]":2}],"b":{"c" 1},"d":3})", R"({"a":null,"b":null,"d":3})"},
        {R"("a\qb\uZZZZ)", R"("abZZZZ")"},
        {R"(["\🌀1\é2\)"
         "\xF0"
         R"(3"])",
         R"(["123"])"},
        {R"("\ud83d.")", R"("\ufffd.")"},
        {"[1.2.3, 1e999x, 18446744073709551616, -]", "[0.0,0.0,0,0]"}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(WriteJSON(ReadJSON(text)), expected) << text;
    // Unreadable numbers become zero of the type they were tried as: 1.2.3 gives 0.0, while
    // 18446744073709551616, one above the unsigned 64-bit maximum, gives 0.
    EXPECT_TRUE(Logged("[PelmorTarvo]-ERR -Failed to double-type parse number:1.2.3"));
    EXPECT_TRUE(Logged("Failed to int64 and uint64-type parse number:18446744073709551616"));
}

TEST_F(JSONTextTest, TextThatEndsEarlyOrNestsTooDeepIsAnError) {
    // Empty text is an error although blank text reads as null. In [[oops the unknown word is
    // forgiven, but the lists never close.
    for (const char* text : {"", "{", "[1", "[1, ", R"({"a")", R"({"a":)", R"({"a":"b)", "[[oops"}) {
        EXPECT_EQ(ErrorOfReading(text), "PeekChar_InvalidStream_-1") << text;
    }
    for (const char* text : {R"("\u00)", R"(["\u"])", R"(["\u0"])", R"(["\uD800\u"])", R"(["\u00e9\u1"])"}) {
        EXPECT_EQ(ErrorOfReading(text), "NextChar_InvalidStream_-1") << text;
    }

    // Nesting is allowed down to 512 levels. A million levels must also end in a JSONError, not in
    // an exhausted stack.
    const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_EQ(ErrorOfReading(nested(512)), "");
    EXPECT_NE(ErrorOfReading(nested(513)), "");
    EXPECT_NE(ErrorOfReading(nested(1'000'000)), "");
}

TEST_F(JSONTextTest, TheTopValueMustBeOfTheExpectedKind) {
    EXPECT_EQ(listFromJson("[]"), JSONList());
    // An unknown word reads as null, which gives an empty optional; a value of another kind
    // throws.
    EXPECT_EQ(dictionaryFromJson("nonsense"), std::nullopt);
    EXPECT_THROW(dictionaryFromJson("[]"), JSONError);
    EXPECT_THROW(listFromJson("5"), JSONError);
}

TEST_F(JSONTextTest, AnyJumbleOfTokensEndsInAValueOrAnError) {
    const char* const tokens[] = {"{",   "}",    "[", "]", ":", ",", "\"",   "\"k\":", "\\",
                                  "\\u", "d83d", "1", "-", "e", ".", "null", " ",      "\xF0"};
    // The fixed seed gives the same 20,000 texts on each run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 20'000; ++round) {
        std::string text;
        for (size_t length = random() % 14; length > 0; --length) text += tokens[random() % std::size(tokens)];
        if (!ErrorOfReading(text).empty()) continue;
        const std::string written = WriteJSON(ReadJSON(text));
        // What the reader made of a jumble must be stable: once written, it reads and writes back
        // to the same text.
        ASSERT_EQ(WriteJSON(ReadJSON(written)), written) << text;
    }
}

TEST_F(JSONTextTest, WritesPlainAsciiWhateverTheLocale) {
    struct DecimalComma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The locale takes ownership of the facet, so the bare new needs no delete. Under this locale
    // a stream would write 1234567 as 1,234,567 and 1234.5 with a comma.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    const std::string text =
        toJson(JSONList{"é/\x7f🚢", 'c', Tide::Flood, 1234567, 0.1f, 1234.5, std::nan(""), -HUGE_VALF});
    std::locale::global(previous);
    // NaN and infinity have no JSON form and become null.
    EXPECT_EQ(text, R"(["\u00e9/\u007f\ud83d\udea2","c","Flood",1234567,0.1,1234.5,null,null])");
}

TEST_F(JSONTextTest, SingleFloatsReadBackExactly) {
    // The last is one whose shortest text, read as a double and then narrowed, gives its neighbour.
    for (const float value :
         {1 / 3.0f, 16777216.0f, std::numeric_limits<float>::lowest(), std::bit_cast<float>(0x15ae43fd)}) {
        EXPECT_EQ(JSONTools::ReadFloat(ReadJSON(WriteJSON(value))), value);
    }
}

TEST(PelmorJSONHelper, IndentsEverythingButTheInsideOfStrings) {
    // The formatter does not need valid JSON: surplus closing brackets keep the indentation at
    // zero, and a string cut off after a backslash simply ends. A final brace gets a newline, a
    // final square bracket does not.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a": [1, 2]})", "{\n  \"a\":[\n    1,\n    2\n  ]\n}\n"},
        {R"([{"a b":"x, \"{y}\\"},1])", "[\n  {\n    \"a b\":\"x, \\\"{y}\\\\\"\n  },\n  1\n]"},
        {"]}\"cut\\", "]\n}\n\"cut\\"}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(PelmorJSONHelper::FormatJSONForSave(text), expected);
}

}  // namespace
