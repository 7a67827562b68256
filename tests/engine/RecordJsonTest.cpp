#include <gtest/gtest.h>

#include "engine/records/RecordJson.h"

namespace {

enum class Tide { Ebb, Flood };
ENUM_NAMES(Tide, Ebb, Flood)

struct Berth {
    int Number = 7;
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
    const Harbour harbour{"\"É\"\n{", -3.4028235e38f, Tide::Flood, {0.1f, 2}, {1, 0, 0, 1}, {{1, {true}}, {}}, {}};
    const std::string json = RecordJson::Write(harbour);
    EXPECT_EQ(json, R"({"Name":"\"É\"\u000a{","Depth":-3.4028235e+38,"Water":1,"Place":{"x":0.1,"y":2},)"
                    R"("Flag":{"r":1,"g":0,"b":0,"a":1},"Berths":[{"Number":1,"Lamps":[true]},)"
                    R"({"Number":7,"Lamps":[]}],"Toll":null})");
    EXPECT_EQ(RecordJson::Write(RecordJson::Read<Harbour>(json)), json);
}

TEST(RecordJson, KeepsDefaultsIgnoresStrangersAndTakesShortForms) {
    const auto harbour = RecordJson::Read<Harbour>(
        R"({"Other": [1], "Depth": null, "Water": "Flood", "Place": [1, 2], "Flag": "#00F", "Berths": [{"X": 1}]})");
    EXPECT_EQ(RecordJson::Write(harbour),
              RecordJson::Write(Harbour{.Water = Tide::Flood, .Place = {1, 2}, .Flag = {0, 0, 1, 1}, .Berths = {{}}}));
}

TEST(RecordJson, ErrorsNameThePlace) {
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
    };
    for (const auto& [json, expected] : cases) {
        try {
            RecordJson::Read<Harbour>(json);
            ADD_FAILURE() << json;
        } catch (const RecordError& error) {
            EXPECT_PRED_FORMAT2(testing::IsSubstring, expected, error.what());
        }
    }
    EXPECT_NO_THROW(RecordJson::Read<Harbour>(R"({"Other": )" + std::string(99, '[') + std::string(99, ']') + "}"));
    std::string siblings = R"({"Other": [)";
    for (int i = 0; i < 200; ++i) siblings += "[{}, [[]]], ";
    EXPECT_NO_THROW(RecordJson::Read<Harbour>(siblings + "{}]}")) << "the depth falls again at each end";
}

}  // namespace
