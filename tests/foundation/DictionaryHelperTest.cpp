#include <map>

#include "foundation/collections/DictionaryExtensions.h"
#include "foundation/dates/PelmorDateTimeHelper.h"
#include "foundation/json/DictionaryHelper.h"
#include "foundation/json/DictionaryHelper_Dates.h"
#include "foundation/json/DictionaryHelper_Math.h"
#include "support/EngineTest.h"

using namespace Pelmor::Utilities;
using namespace DictionaryHelper;
using namespace std::chrono_literals;

namespace {

enum class Cargo { Fish, Coal, Tea };
ENUM_NAMES(Cargo, Fish, Coal, Tea)

struct Berth : IParsableJSONListElement {
    explicit Berth(int number = 0) : Number(number) {}

    bool FromDict(const JSONObject& dict) override {
        Number = ReadInt(dict, "N");
        return Number != 0;
    }
    std::optional<JSONObject> ToDict() const override {
        JSONObject dict;
        AddInt(dict, "N", Number);
        return dict;
    }
    std::unique_ptr<Berth> Clone() const { return std::make_unique<Berth>(Number); }
    bool operator==(const Berth& other) const { return Number == other.Number; }

    int Number;
};

using Berths = std::vector<Berth>;
using DictionaryHelperTest = EngineTest;

JSONObject Parse(std::string_view json) { return dictionaryFromJson(json).value(); }

TEST(OrderedMap, KeepsTheOrderOfFirstAddition) {
    JSONObject dict{{"c", 1}, {"a", 2}, {"b", 3}};
    dict["b"] = 4;
    EXPECT_TRUE(dict.Remove("c"));
    dict["a"] = 5;
    dict["c"] = 6;
    EXPECT_EQ(toJson(dict), R"({"a":5,"b":4,"c":6})");
}

TEST_F(DictionaryHelperTest, SingleReadsAcceptOnlyTheirOwnKinds) {
    struct Case {
        JSONValue Value;
        int Int;
        int64_t Int64;
        uint32_t UInt;
        uint64_t UInt64;
        double Double;
    };
    const Case cases[] = {{int64_t{0x100000005}, 5, 0x100000005, 5, 0x100000005, 4294967301.0},
                          {int64_t{-1}, -1, -1, UINT32_MAX, UINT64_MAX, -1},
                          {-1, -1, -1, 0, UINT32_MAX, 0},
                          {7u, 0, 0, 7, 7, 0},
                          {uint64_t{7}, 0, 0, 0, 7, 0},
                          {7.0, 0, 0, 0, 0, 7},
                          {7.5f, 0, 0, 0, 0, 7.5},
                          {"7", 0, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        const JSONObject dict{{"k", c.Value}};
        EXPECT_EQ(std::tuple(ReadInt(dict, "k", 9), ReadInt64(dict, "k", 9), ReadUInt(dict, "k", 9),
                             ReadUInt64(dict, "k", 9), ReadDouble(dict, "k", 9)),
                  std::tuple(c.Int, c.Int64, c.UInt, c.UInt64, c.Double))
            << NameOf(c.Value.GetKind());
    }
}

TEST_F(DictionaryHelperTest, OnlyAMissingKeyGivesTheDefault) {
    const JSONObject dict = Parse(R"({"number": 1})");
    bool success = true;
    EXPECT_EQ(ReadInt(dict, "missing", 7, &success), 7);
    EXPECT_FALSE(success);
    EXPECT_FALSE(ReadBool(dict, "number", true, &success));
    EXPECT_TRUE(success);
    EXPECT_EQ(ReadOptionalString(dict, "number", "default"), std::nullopt);
    std::string text = "old";
    EXPECT_FALSE(ReadString(dict, "missing", &text, "default"));
    EXPECT_EQ(text, "default");
}

TEST_F(DictionaryHelperTest, AddsLeaveOutDefaultsAndDifferOnATakenKey) {
    JSONObject dict;
    AddInt(dict, "default", 0);
    AddStringList(dict, "empty", {});
    AddObject("blank", Berth(), dict);
    AddInt(dict, "int", 0, 0, true);
    AddInt(dict, "int", 5);
    AddStringList(dict, "list", {}, true);
    AddEnum(dict, "enum", Cargo::Tea);
    AddGenericEnum(dict, "no enum", 5);
    AddDictionaryIntString(dict, "map", {{3, "c"}});
    AddDictionaryStringStringList(dict, "maps", {StringMap{{"a", "b"}}});
    AddObject("berth", Berth(1), dict);
    AddObject("berth", Berth(2), dict);
    EXPECT_THROW(AddIntList(dict, "int", {1}), JSONError);
    EXPECT_EQ(toJson(dict), R"({"int":0,"list":[],"enum":"Tea","map":{"3":"c"},"maps":[{"a":"b"}],"berth":{"N":2}})");
    EXPECT_EQ(Hardware.Log.Errors(), std::vector<std::string>{"[Utilities]-ERR -Key already exists: berth"});
}

TEST_F(DictionaryHelperTest, EnumerationsAreReadByExactName) {
    const JSONObject dict{
        {"name", "Tea"}, {"stored", Cargo::Tea}, {"unknown", "tea"}, {"number", 2}, {"null", nullptr}};
    for (const char* key : {"name", "stored"}) EXPECT_EQ(ReadEnum(dict, key, Cargo::Coal), Cargo::Tea);
    for (const char* key : {"unknown", "missing"}) EXPECT_EQ(ReadEnum(dict, key, Cargo::Coal), Cargo::Coal);
    for (const char* key : {"number", "null"}) EXPECT_THROW(ReadEnum(dict, key, Cargo::Coal), JSONError);
    EXPECT_EQ(ReadGenericEnum(EnumTypeOf<Cargo>, dict, "name"), (EnumValue{&EnumTypeOf<Cargo>, 2}));
}

TEST_F(DictionaryHelperTest, ListsAreReplacedOrAppendedTo) {
    const JSONObject dict =
        Parse(R"({"mixed": ["a", 2, 1.5, true], "nested": [["a", 1], 2], "holes": [null], "no": 1})");
    StringList texts{"old"};
    EXPECT_FALSE(ReadStringList(dict, "missing", texts));
    EXPECT_THROW(ReadStringList(dict, "holes", texts), JSONError);
    EXPECT_EQ(texts, StringList{"old"});
    EXPECT_TRUE(ReadStringList(dict, "mixed", texts));
    EXPECT_EQ(texts, (StringList{"a", "2", "1.5", "True"}));

    std::vector<StringList> lists;
    EXPECT_TRUE(ReadStringListList(dict, "nested", lists));
    EXPECT_EQ(lists, std::vector<StringList>(1, {"a", ""}));

    std::vector<int> numbers{9};
    EXPECT_TRUE(ReadIntList(dict, "mixed", numbers));
    EXPECT_EQ(numbers, (std::vector{9, 0, 2, 0, 0}));
    EXPECT_THROW(ReadIntList(dict, "no", numbers), JSONError);
}

TEST_F(DictionaryHelperTest, TypedMapsConvertWholeOrNotAtAll) {
    const JSONObject dict =
        Parse(R"({"good": {"3": "4", "1": 2.5, "2": null}, "badKey": {"x": 1}, "big": {"1": 3e9}})");
    OrderedMap<int, int> numbers;
    EXPECT_TRUE(ReadDictionaryIntInt(dict, "good", numbers));
    for (const char* key : {"badKey", "big"}) EXPECT_THROW(ReadDictionaryIntInt(dict, key, numbers), JSONError);
    EXPECT_EQ(JSONTools::WriteDictionaryIntInt(numbers), R"({"3":4,"1":2,"2":0})");
    EXPECT_EQ(JSONTools::ReadDictionaryStringString(dict, "good"), (StringMap{{"3", "4"}, {"1", "2.5"}, {"2", ""}}));
    EXPECT_THROW(JSONTools::ReadDictionaryStringStringList(dict, "good"), JSONError);
}

TEST_F(DictionaryHelperTest, RecordsTravelInListsAndMaps) {
    JSONObject dict = Parse(R"({"lists": [[{"N": 1}, 5], 5]})");
    AddCustomList("list", Berths{Berth(1), Berth()}, dict);
    std::map<std::string, Berth> byName{{"north", Berth(2)}};
    AddStringKeyDictionary("map", byName, dict);

    Berths list{Berth(9)};
    EXPECT_TRUE(ReadCustomList(dict, "list", list));
    EXPECT_FALSE(ReadCustomList(dict, "map", list));
    EXPECT_EQ(list, (Berths{Berth(9), Berth(1), Berth()}));
    std::vector<Berths> lists;
    EXPECT_TRUE(ReadCustomListList(dict, "lists", lists));
    EXPECT_EQ(lists, (std::vector{Berths{Berth(1)}, Berths()}));

    byName["north"] = Berth(9);
    EXPECT_TRUE(ReadStringKeyDictionary(dict, "map", byName));
    EXPECT_EQ(byName["north"], Berth(2));
    EXPECT_TRUE(Logged("Key already exists: north"));
    EXPECT_THROW(ReadStringKeyDictionary(dict, "list", byName), JSONError);
}

TEST_F(DictionaryHelperTest, AnUnknownEnumerationKeyEndsTheRead) {
    std::map<Cargo, std::vector<int>> lists;
    const JSONObject source = Parse(R"({"k": {"Tea": [1, 2], "Coal": 5, "Gold": [3], "Fish": [4]}})");
    EXPECT_TRUE(ReadEnumKeyIntListDictionary(source, "missing", lists));
    EXPECT_FALSE(ReadEnumKeyIntListDictionary(source, "k", lists));
    EXPECT_TRUE(Logged("Errors parsing keyEnum Gold"));
    JSONObject dict;
    AddEnumKeyIntListDictionary("k", lists, dict);
    EXPECT_EQ(toJson(dict), R"({"k":{"Tea":[1,2]}})");
}

TEST_F(DictionaryHelperTest, ACountedListTrustsOnlyTheEntriesPresent) {
    const Berths berths{Berth(4), Berth(5)};
    EXPECT_EQ(ListToJSONString(berths), R"({"Count":2,"Entry0":{"N":4},"Entry1":{"N":5}})");
    EXPECT_EQ(ListFromJSONString<Berth>(ListToJSONString(berths)), berths);
    EXPECT_EQ(ListFromJSONString<Berth>("{}"), Berths());
    for (const char* json : {R"({"Count":-1})", R"({"Count":2,"Entry0":{},"Entry1":5})"}) {
        EXPECT_EQ(ListFromJSONString<Berth>(json), std::nullopt) << json;
    }
    for (const char* json : {R"({"Count":-2})", R"({"Count":2147483647,"Entry0":{}})"}) {
        EXPECT_THROW(ListFromJSONString<Berth>(json), JSONError) << json;
    }
}

TEST_F(DictionaryHelperTest, AConvertingReadReportsWhatDoesNotConvert) {
    const JSONObject dict = Parse(R"({"text": "12", "fraction": 3.5, "word": "True", "null": null})");
    EXPECT_EQ(TryGetKeyValueOrDefault(dict, "text", 9), 12);
    EXPECT_EQ(TryGetKeyValueOrDefault(dict, "fraction", 9), 4);
    EXPECT_EQ(TryGetKeyValueOrDefault(dict, "null", 9), 0);
    EXPECT_EQ(TryGetKeyValueOrDefault<std::string>(dict, "fraction"), "3.5");
    EXPECT_TRUE(TryGetKeyValueOrDefault(dict, "word", false));
    EXPECT_EQ(TryGetKeyValueOrDefault(dict, "word", 9), 9);
    EXPECT_EQ(Hardware.Log.Errors().size(), 2u);
    EXPECT_TRUE(Logged("Invalid Cast Exception: key:(word) for object: String + expectedType: Int32"));
}

TEST_F(DictionaryHelperTest, EqualityConvertsScalarsAndComparesContainersByIdentity) {
    const JSONValue list = JSONList{1};
    const std::tuple<JSONValue, JSONValue, bool> cases[] = {
        {5, int64_t{5}, true},    {"5", 5.0, true},   {"Tea", Cargo::Tea, true},
        {nullptr, nullptr, true}, {list, list, true}, {5, 6u, false},
        {nullptr, 0, false},      {"x", 5, false},    {list, JSONList{1}, false}};
    for (const auto& [left, right, areEqual] : cases) {
        const JSONObject a{{"null", nullptr}, {"k", left}};
        const JSONObject b{{"k", right}, {"null", nullptr}};
        EXPECT_EQ(DictionaryEquals(&a, &b), areEqual) << toJson(a) << toJson(b);
    }
    const JSONObject empty, one{{"k", 1}};
    EXPECT_FALSE(DictionaryEquals(&empty, &one));
    EXPECT_FALSE(DictionaryEquals(&empty, nullptr));
    EXPECT_TRUE(DictionaryEquals(nullptr, nullptr));
}

TEST_F(DictionaryHelperTest, ADeepCopySharesNoValue) {
    std::map<int, std::shared_ptr<Berth>> original{{1, std::make_shared<Berth>(5)}};
    const auto copy = DictionaryExtensions::DeepCopyCloneable(original);
    original[1]->Number = 6;
    EXPECT_EQ(copy.at(1)->Number, 5);
}

TEST_F(DictionaryHelperTest, VectorsNeedTheirExactForm) {
    const std::pair<JSONValue, Vector3> cases[] = {{"(1, 2, 3)", {1, 2, 3}}, {"(1,x)", {1, 0, 0}},
                                                   {"1,2,3,4", {}},          {ReadJSON("[1, 2.5, 3]"), {1, 2.5, 3}},
                                                   {ReadJSON("[1, 2]"), {}}, {JSONValue(Vector3(4)), Vector3(4)}};
    for (const auto& [value, vector] : cases) EXPECT_EQ(JSONTools::ReadVector3(value), vector) << value.ToString();

    JSONObject dict;
    const Quaternion rotation(4, 1, 2, 3);
    AddVector3(dict, "k", Vector3(1));
    AddQuaternion(dict, "k", rotation);
    EXPECT_EQ(toJson(dict), R"({"k":[1.0,2.0,3.0,4.0]})");
    EXPECT_EQ(ReadQuaternion(dict, "k"), rotation);
    bool success = true;
    EXPECT_EQ(ReadVector3(dict, "k", Vector3(9), &success), Vector3(9));
    EXPECT_FALSE(success);
}

TEST_F(DictionaryHelperTest, ColoursAreHexadecimalOrListedTexts) {
    JSONObject dict;
    WriteColorAsHexString(dict, "opaque", {1, 0, 0, 1});
    WriteColorAsHexString(dict, "faint", Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(toJson(dict), R"({"opaque":"#FF0000","faint":"#FF000080"})");
    EXPECT_EQ(ReadColorFromHexString(dict, "faint"), Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(ReadColorFromHexString(dict, "missing", Color::White()), Color::White());

    const std::pair<const char*, Color> cases[] = {{"RGBA(1.0, 0.5, 0, 0.25)", {1, 0.5, 0, 0.25}},
                                                   {"1,1,0)", {1, 1, 0, 1}},
                                                   {"(1,1)", {}},
                                                   {")1,1,1(", {}},
                                                   {"1,1,1", {}}};
    for (const auto& [text, color] : cases) EXPECT_EQ(ReadColor({{"k", text}}, "k"), color) << text;
    EXPECT_THROW(ReadColor({{"k", "(1,x,1)"}}, "k"), JSONError);
}

class DatesInJSONTest : public EngineTest {
protected:
    DatesInJSONTest() { Hardware.Clock.UtcOffset = 2h; }

    static DateTime At(int hour, int second = 0, DateTimeKind kind = DateTimeKind::Unspecified) {
        return DateTime(1970, 1, 1, hour, 0, second, kind);
    }
};

TEST_F(DatesInJSONTest, APlainDateIsAMomentOrAWallClockReading) {
    JSONObject dict;
    AddDateTime("moment", At(3), dict);
    AddDateTime("wall", At(3), dict, true);
    EXPECT_EQ(dict, (JSONObject{{"moment", 3600.0}, {"wall", 10800.0}}));
    EXPECT_THROW(AddDateTime("wall", At(3), dict), JSONError);

    const DateTime precise = DateTime::Now() + TimeSpan(1'234'560);
    for (const bool isLocal : {false, true}) {
        dict.clear();
        AddDateTime("k", precise, dict, isLocal);
        DateTime restored;
        EXPECT_TRUE(ReadDateTime(Parse(toJson(dict)), "k", restored, isLocal));
        EXPECT_EQ(restored, precise);
        EXPECT_EQ(restored.Kind(), isLocal ? DateTimeKind::Utc : DateTimeKind::Local);
    }
}

TEST_F(DatesInJSONTest, ADateWithAKindCarriesItsLetter) {
    JSONObject dict;
    AddDateTimeWithKind("u", At(3, 0, DateTimeKind::Utc), dict);
    AddDateTimeWithKind("l", At(3), dict, DateTimeKind::Local);
    AddDateTimeWithKind("x", At(3), dict);
    EXPECT_EQ(toJson(dict), R"({"u":"10800,U","l":"3600,L","x":"3600,X"})");
    for (const char* key : {"u", "l", "x"}) {
        DateTime restored;
        EXPECT_TRUE(ReadDateTimeWithKind(dict, key, restored));
        EXPECT_EQ(restored, At(3)) << key;
    }

    DateTime date;
    for (const char* text : {"60", "60,Q", "1,2,U"})
        EXPECT_FALSE(ReadDateTimeWithKind({{"k", text}}, "k", date)) << text;
    for (const char* text : {"x,U", "60,", "1e300,U"}) {
        EXPECT_THROW(ReadDateTimeWithKind({{"k", text}}, "k", date), JSONError) << text;
    }
    EXPECT_TRUE(ReadDateTimeBinary({{"k", "5233041986427387904"}}, "k", date));
    EXPECT_EQ(date, At(0));
    for (const char* text : {"x", "-1"}) EXPECT_THROW(ReadDateTimeBinary({{"k", text}}, "k", date), JSONError) << text;
}

TEST_F(DatesInJSONTest, ListsRepeatOverHolesAndSkipStrayTexts) {
    std::vector<DateTime> dates;
    const JSONObject source = Parse(R"({"plain": [10, null, 20], "kinds": ["", "30,U", "1,Utc", "1", "40,L"]})");
    EXPECT_TRUE(ReadDateTimeList(source, "plain", dates, true));
    EXPECT_TRUE(ReadDateTimeWithKindList(source, "kinds", dates));
    EXPECT_EQ(dates, (std::vector{At(0, 10), At(0, 10), At(0, 20), At(0, 30), At(2, 40)}));

    JSONObject dict;
    WriteDateTimeList("plain", {dates.back()}, dict);
    WriteDateTimeWithKindList("kinds", {dates.back()}, dict);
    WriteDateTimeWithKindList("none", {}, dict);
    EXPECT_EQ(toJson(dict), R"({"plain":[40.0],"kinds":["40,X"]})");
}

TEST(PelmorDateTimeHelper, CountsDownInTheTwoLargestUnits) {
    const std::pair<TimeSpan, const char*> cases[] = {
        {{2, 3, 0, 0}, "2 days left"}, {{1, 23, 5, 0}, "47h 5m"}, {{0, 0, 1, 1}, "1m 1s"}, {{0, 0, 0, 59}, "59s"}};
    for (const auto& [span, text] : cases) EXPECT_EQ(PelmorDateTimeHelper::GetCountDownString(span), text);
    EXPECT_EQ(PelmorDateTimeHelper::GetCustomizedCountDownString({3, 0, 0, 0}, "<", ">", "!"), "<3 days!>");
}

}  // namespace
