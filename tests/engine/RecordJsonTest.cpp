/*
 * Checks how records turn into JSON and back, and how the parsed tree keeps its keys. Harbour and
 * Berth list their members in Fields, which serves writing as well as reading, so the order of
 * those calls is the order in the text. Results are mostly compared as written JSON, since the
 * structs define no equality. The RecordNode tests look at the tree below the records, at sizes
 * that use both ways of gathering keys.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/records/RecordJson.h"

namespace {

enum class Tide { Ebb, Flood };
// The names let a reader accept "Flood" as text; writing gives the number.
ENUM_NAMES(Tide, Ebb, Flood)

struct Berth {
    // A default other than zero shows whether a key left out of the JSON keeps the member's own
    // value.
    int Number = 7;
    // The elements of a vector<bool> are packed bits without a bool& to hand out, so list handling
    // needs a way of its own for them.
    std::vector<bool> Lamps;

    void Fields(auto& field) {
        field("Number", Number);
        field("Lamps", Lamps);
    }
};

struct Harbour {
    std::string Name = "Bay";
    float Depth = 0.1f;
    Tide Water = Tide::Ebb;
    Vector2 Place;
    Color Flag;
    std::vector<Berth> Berths;
    // Starts filled, so that reading null has to empty it and cannot pass by doing nothing.
    std::optional<uint64_t> Toll = 3;

    void Fields(auto& field) {
        field("Name", Name);
        field("Depth", Depth);
        field("Water", Water);
        field("Place", Place);
        field("Flag", Flag);
        field("Berths", Berths);
        field("Toll", Toll);
    }
};

TEST(RecordJson, IsCompactInDeclaredOrderAndReadsBack) {
    // Holds the awkward values: quotes and a line break to escape, a letter outside ASCII that
    // stays as it is, the lowest float, and 0.1f, which must print as 0.1 and not with the digits
    // of a double.
    const Harbour harbour{"\"É\"\n{", -3.4028235e38f, Tide::Flood, {0.1f, 2}, {1, 0, 0, 1}, {{1, {true}}, {}}, {}};
    const std::string json = RecordJson::Write(harbour);
    EXPECT_EQ(json, R"({"Name":"\"É\"\u000a{","Depth":-3.4028235e+38,"Water":1,"Place":{"x":0.1,"y":2},)"
                    R"("Flag":{"r":1,"g":0,"b":0,"a":1},"Berths":[{"Number":1,"Lamps":[true]},)"
                    R"({"Number":7,"Lamps":[]}],"Toll":null})");
    // Writing the text that was read also proves that "Toll":null became empty, as its default of
    // 3 would show up here.
    EXPECT_EQ(RecordJson::Write(RecordJson::Read<Harbour>(json)), json);
}

TEST(RecordJson, KeepsDefaultsIgnoresStrangersAndTakesShortForms) {
    // Null leaves a plain member at its default, unlike an optional one. An enum may be given by
    // name, a vector as a list and a colour as HTML text, while unknown keys are passed over, in
    // nested records too.
    const auto harbour = RecordJson::Read<Harbour>(
        R"({"Other": [1], "Depth": null, "Water": "Flood", "Place": [1, 2], "Flag": "#00F", "Berths": [{"X": 1}]})");
    EXPECT_EQ(RecordJson::Write(harbour),
              RecordJson::Write(Harbour{.Water = Tide::Flood, .Place = {1, 2}, .Flag = {0, 0, 1, 1}, .Berths = {{}}}));
}

std::string Repeated(std::string_view text, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i) repeated += text;
    return repeated;
}

/// {"Other": {"a": {"a": ... 0}}}, `depth` levels deep in all.
std::string NestedObjects(int depth) {
    // The outer object counts as one level, hence depth - 1 inner ones but depth closing braces. A
    // depth of 2 gives {"Other": {"a": 0}}.
    return R"({"Other": )" + Repeated(R"({"a": )", depth - 1) + "0" + Repeated("}", depth);
}

TEST(RecordJson, ErrorsNameThePlace) {
    // 2147483648 is one more than an int holds, and 1e39 is beyond a float. The last three cases
    // go too deep; 100 brackets inside the outer object make 101 levels, the first number refused.
    const std::pair<std::string, const char*> cases[] = {
        {"{\n\"Name\": ", "line 2"},
        {"", "line 1"},
        {"[]", "at the top: expected an object"},
        {"null", "at the top: expected an object"},
        {R"({"Berths": [{}, {"Number": "1"}]})", "at Berths[1].Number: expected a number"},
        {R"({"Berths": [{"Number": 2147483648}]})", "at Berths[0].Number: the number is out of range"},
        {R"({"Berths": [{"Number": 1.5}]})", "expected a whole number"},
        {R"({"Toll": -1})", "at Toll: the number is out of range"},
        {R"({"Depth": 1e39})", "at Depth: the number is out of range"},
        {R"({"Place": [1, 2, 3]})", "at Place: expected a list of 2"},
        {R"({"Water": "Neap"})", "at Water: \"Neap\" is not one of the choices"},
        {std::string(100'000, '['), "levels deep"},
        {R"({"Other": )" + std::string(100, '['), "levels deep"},
        {NestedObjects(101), "levels deep"},
    };
    for (const auto& [json, expected] : cases) {
        try {
            RecordJson::Read<Harbour>(json);
            // Reached when the read did not throw, which would otherwise pass unnoticed.
            ADD_FAILURE() << json;
        } catch (const RecordError& error) {
            EXPECT_PRED_FORMAT2(testing::IsSubstring, expected, error.what());
        }
    }
    // 99 brackets and the outer object make exactly 100 levels, the most that is accepted.
    EXPECT_NO_THROW(RecordJson::Read<Harbour>(R"({"Other": )" + std::string(99, '[') + std::string(99, ']') + "}"));
    EXPECT_NO_THROW(RecordJson::Read<Harbour>(NestedObjects(100)));
    std::string siblings = R"({"Other": [)";
    // Each sibling goes three levels down and comes back. A count that rose without falling would
    // pass the limit long before the 200th.
    for (int i = 0; i < 200; ++i) siblings += "[{}, [[]]], ";
    EXPECT_NO_THROW(RecordJson::Read<Harbour>(siblings + "{}]}")) << "the depth falls again at each end";
}

/// "k9":9,"k8":8,...,"k0":0, in no order that sorting would give.
std::string KeysDown(std::string_view name, int count) {
    std::string members;
    for (int key = count - 1; key >= 0; --key) members += fmt::format(R"("{}{}":{},)", name, key, key);
    // Removes the last comma, so count must be at least 1.
    members.pop_back();
    return members;
}

// A large object's keys are gathered through a table as it is read; a few are searched one by one. How long reading
// takes, in either case, is shown by the RecordsRead benchmarks.
TEST(RecordNode, KeepsTheKeysInOrderAndTakesTheLastValueOfAKeyTwice) {
    for (const int count : {3, 500}) {
        // "k1" comes a second time at the very end. It must take the new value but keep its old
        // place, which leaves "k0" as the last key.
        const RecordNode top = RecordNode::Parse("{" + KeysDown("k", count) + R"(, "k1": "again"})");
        const std::vector<std::string> keys = top.Keys();
        ASSERT_EQ(keys.size(), count);
        EXPECT_EQ(keys.front(), fmt::format("k{}", count - 1));
        EXPECT_EQ(keys.back(), "k0");
        EXPECT_EQ(top.Find("k1")->AsText(), "again");
        // Steps of two pass over "k1", whose value is now text.
        for (int key = 0; key < count; key += 2) EXPECT_EQ(top.Find(fmt::format("k{}", key))->AsInteger(0, key), key);
        EXPECT_FALSE(top.Find(fmt::format("k{}", count)));
    }
}

TEST(RecordNode, FindsKeysInAnObjectThatFollowsOneReplaced) {
    // "Old" first holds 40 keys, is replaced by a number before "New" is read, and is replaced
    // again by a list. Keys gathered for a replaced object must not be mixed up with those of the
    // objects that follow.
    const RecordNode top = RecordNode::Parse(R"({"Old": {)" + KeysDown("k", 40) + R"(}, "Old": 0, "New": {)" +
                                             KeysDown("n", 40) + R"(}, "Old": [{)" + KeysDown("k", 40) + "}]}");
    EXPECT_EQ(top.Keys(), (std::vector<std::string>{"Old", "New"}));
    const RecordNode fresh = *top.Find("New");
    for (int key = 0; key < 40; ++key) EXPECT_TRUE(fresh.Find(fmt::format("n{}", key))) << key;
    EXPECT_EQ(top.Find("Old")->Elements()[0].Find("k39")->AsInteger(0, 39), 39);
}

}  // namespace
