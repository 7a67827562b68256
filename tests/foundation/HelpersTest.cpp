/*
 * Checks small helpers for random numbers, plane geometry, scene objects, text and serialization,
 * largely through tables of inputs and expected results. The names Randomness, SceneHelpers,
 * TextHelpers and Serialization are aliases of one fixture, so they differ only in how tests are
 * grouped. Helpers that report problems instead of throwing are judged by their return value
 * together with the lines counted in Hardware.Log. The serialization tests also pin down what
 * remains in a container after a failure.
 */
#include <climits>

#include "foundation/helpers/GameObjectHelper.h"
#include "foundation/helpers/PlaneExtensions.h"
#include "foundation/helpers/RandomStream.h"
#include "foundation/serialization/ListExtensionMethods.h"
#include "foundation/serialization/SerializableDictionary.h"
#include "foundation/serialization/SerializationSurrogates.h"
#include "foundation/text/Excerpt.h"
#include "foundation/text/PelmorStringHelper.h"
#include "foundation/text/StringBuilderExtensionMethods.h"
#include "foundation/text/StringExtensionMethods.h"
#include "support/EngineTest.h"

namespace {

using Texts = std::vector<std::string>;
using Randomness = EngineTest;
using SceneHelpers = EngineTest;
using TextHelpers = EngineTest;
using Serialization = EngineTest;

// Returns the first four draws of a fresh stream, enough to tell two sequences apart.
std::vector<int> FirstDraws(int seed) {
    RandomStream stream(seed);
    std::vector<int> draws;
    for (int i = 0; i < 4; ++i) draws.push_back(stream.Range(0, INT_MAX));
    return draws;
}

TEST_F(Randomness, ASeedDeterminesTheSequenceWhateverItsSign) {
    EXPECT_EQ(FirstDraws(42), FirstDraws(-42));
    EXPECT_NE(FirstDraws(42), FirstDraws(43));
    // INT_MIN has no positive counterpart in an int, so plainly dropping its sign would overflow;
    // it shares the sequence of INT_MAX instead.
    EXPECT_EQ(FirstDraws(INT_MIN), FirstDraws(INT_MAX));
}

TEST_F(Randomness, DrawsSpreadEvenlyOverTheirRange) {
    for (const int seed : {0, 1, 161803399, INT_MAX}) {
        RandomStream stream(seed);
        std::map<int, int> counts;
        // The upper bound is excluded: -2 to 3 gives five values, so 10,000 draws should yield
        // about 2,000 of each, with 200 allowed either way.
        for (int i = 0; i < 10'000; ++i) ++counts[stream.Range(-2, 3)];
        EXPECT_EQ(counts.size(), 5u);
        for (int value = -2; value < 3; ++value) EXPECT_NEAR(counts[value], 2000, 200) << seed;
        EXPECT_NEAR(stream.Range(2.0f, 4.0f), 3, 1);
    }
    RandomStream stream(1);
    // An empty range returns its bound, while a reversed one throws. The full range spans 2^32 - 1
    // values, more than an int can hold, so the width needs a wider type.
    EXPECT_EQ(stream.Range(5, 5), 5);
    EXPECT_LT(stream.Range(INT_MIN, INT_MAX), INT_MAX);
    EXPECT_THROW(stream.Range(1, 0), std::out_of_range);
}

TEST_F(Randomness, TheDefaultSeedIsTheTiltOrElseTheClock) {
    Hardware.Clock.Now += std::chrono::microseconds(1'234'567);
    // A tilt is scaled to the int range and clamped: 0.5 gives 2^30, and 3 counts as 1 and gives
    // INT_MAX. A tilt of zero falls back to the clock, whose 1,234,567 microseconds become
    // 12,345,670 steps of 100 nanoseconds.
    const std::pair<float, int> cases[] = {{0.5f, 1 << 30}, {-1, INT_MIN + 1}, {3, INT_MAX}, {0, 12'345'670}};
    for (const auto& [tilt, seed] : cases) {
        Hardware.Facts.Acceleration.x = tilt;
        EXPECT_EQ(RandomStream().GetSeed(), seed) << tilt;
    }
}

TEST(PlaneExtensions, MapThePlaneOntoXAndZ) {
    const Rect rect{{1, 2}, {6, 8}};
    // The rect's y becomes z, and the bounds are centred at height 5 with a thickness of 2, so the
    // lowest y is 5 - 1 = 4.
    const Bounds bounds = RectExtension::ToBoundsXZ(rect, 5, 2);
    EXPECT_EQ(bounds.Min(), Vector3(1, 4, 2));
    EXPECT_EQ(BoundsExtension::ToRectXZ(bounds), rect);
    // This is the squared diagonal and not an area: 6 * 6 + 8 * 8 = 100.
    EXPECT_EQ(BoundsExtension::SqrAreaXZ(bounds), 100);
    EXPECT_EQ(Vector3Extension::DistXZ({0, 9, 0}, {3, 0, 4}), 5);

    // A point on the border counts as outside.
    EXPECT_FALSE(Vector2Extension::InsideMinMax({0, 1}, 0, 0, 2, 2));
    EXPECT_TRUE(Vector2Extension::InsideMinMax({1, 1}, 0, 0, 2, 2));
    EXPECT_TRUE(Vector2Extension::Inside({-50, 10.9f}, 10, 10, 2, 2));
    EXPECT_FALSE(Vector2Extension::Inside({-50, 11}, 10, 10, 2, 2));
}

TEST_F(SceneHelpers, AttachingKeepsTheSizeAndAddingTakesTheParents) {
    GameObject& parent = GameObject::Create("Parent");
    parent.SetPosition({1, 2, 3});
    parent.SetLocalScale(Vector3(2));
    parent.SetLayer(4);
    GameObject& child = GameObject::Create("Child");
    const GameObject& grandchild = GameObject::Create("Grandchild", &child);

    TransformExtensions::AttachTo(child, parent);
    TransformExtensions::Detach(child);
    // Attaching moves the child to the parent's place but keeps its size: under a parent of scale
    // 2 it is still 1 after detaching.
    EXPECT_EQ(child.Position(), parent.Position());
    EXPECT_EQ(child.Scale(), Vector3(1));

    // AddChild, by contrast, lets the child take on the parent's scale and layer. The layer stops
    // at the child, whereas SetLayer below reaches the grandchild.
    GameObjectHelper::AddChild(parent, child);
    EXPECT_EQ(child.Scale(), Vector3(2));
    EXPECT_EQ(child.Layer(), 4);
    EXPECT_EQ(grandchild.Layer(), 0);
    TransformExtensions::SetLayer(parent, "UI");
    EXPECT_EQ(grandchild.Layer(), GameObject::NameToLayer("UI"));
}

TEST_F(SceneHelpers, ChildrenAreFoundBeforeGrandchildrenAndSwitchedWithThem) {
    GameObject& root = GameObject::Create("Root");
    // This "A" sits deeper but under the sibling created first, so a depth-first search would
    // return it before the direct child. The path "A/Deep" must still get past the direct child
    // "A", which has no "Deep".
    GameObject& grandchild = GameObject::Create("A", &GameObject::Create("First", &root));
    GameObject& deep = GameObject::Create("Deep", &grandchild);
    GameObject& child = GameObject::Create("A", &root);
    EXPECT_EQ(GameObjectHelper::GetChildByName("A", root), &child);
    EXPECT_EQ(GameObjectHelper::GetChildByName("A/Deep", root), &deep);
    EXPECT_EQ(GameObjectHelper::GetChildByName("B", root), nullptr);

    GameObjectHelper::SetActiveRecursively(root, false);
    // The object's own flag is checked, as switching off only the root would leave it set.
    EXPECT_FALSE(deep.ActiveSelf());
    GameObjectHelper::SetActiveRecursively(root, true);
    EXPECT_TRUE(GameObjectHelper::GetActive(&deep));
}

TEST_F(SceneHelpers, ATemplateThatIsMissingOrLacksTheComponentIsReported) {
    WriteContent("resources/Props/Buoy.template.json", "{}");
    // A created object is named after its template path with an underscore in front.
    EXPECT_EQ(GameObjectHelper::CreateObjectFromPrefab("Props/Buoy")->Name(), "_Props/Buoy");
    // The template exists but holds no component, which is logged differently from a template that
    // cannot be found.
    EXPECT_EQ(GameObjectHelper::CreateObjectFromPrefab<Component>("Props/Buoy"), nullptr);
    EXPECT_TRUE(Logged("Could not find component in prefab: Props/Buoy!"));
    EXPECT_EQ(GameObjectHelper::CreateObjectFromPrefab("Props/Mine"), nullptr);
    EXPECT_TRUE(Logged("Could not load prefab: Props/Mine!"));
}

TEST_F(TextHelpers, OnlyThreeNumbersMakeAVector) {
    // Spaces around the numbers and exponents are accepted. Anything but three numbers gives the
    // zero vector and one log line.
    EXPECT_EQ(PelmorStringHelper::StringToVector3(" 1, -2.5 ,3e1"), Vector3(1, -2.5f, 30));
    for (const char* text : {"", "1,2", "1,2,3,4", "1,x,3"})
        EXPECT_EQ(PelmorStringHelper::StringToVector3(text), Vector3());
    EXPECT_EQ(Hardware.Log.Count("Invalid Vector3 string"), 4);
}

TEST_F(TextHelpers, OrdinalsGoByTheLastTwoDigits) {
    // The sign is ignored and 11 to 13 take "th" in every hundred: 111 ends in 11 and gets "th",
    // 121 ends in 21 and gets "st". INT_MIN ends in 48, and must get there without being negated,
    // which would overflow.
    const std::pair<int, const char*> cases[] = {{-1, "st"}, {22, "nd"},  {103, "rd"}, {0, "th"},   {11, "th"},
                                                 {13, "th"}, {111, "th"}, {112, "th"}, {121, "st"}, {INT_MIN, "th"}};
    for (const auto& [value, suffix] : cases) EXPECT_EQ(PelmorStringHelper::GetOrdinalSuffix(value), suffix) << value;
}

TEST_F(TextHelpers, ComparisonModesDifferInCaseAndInComposition) {
    // For the modes 0 to 6, whether "Café" contains the text.
    const std::pair<const char*, const char*> cases[] = {
        {"fé", "yyyyyy-"}, {"FÉ", "-y-y-y-"}, {"fe\u0301", "yyyy---"}, {"", "yyyyyy-"}, {"x", "-------"}};
    for (const auto& [text, expected] : cases) {
        std::string found;
        for (int mode = 0; mode <= 6; ++mode) {
            found += StringExtensionMethods::Contains("Café", text, static_cast<StringComparison>(mode)) ? 'y' : '-';
        }
        EXPECT_EQ(found, expected) << text;
    }
    EXPECT_TRUE(Logged("string comparison enum is invalid"));
}

TEST_F(TextHelpers, CuttingAndCountingGoByCharacters) {
    // Seven characters in threes leave one over, and no accented letter is cut between its two
    // bytes. A length of zero yields no pieces instead of looping.
    EXPECT_EQ(StringExtensionMethods::Split("aébçdéf", 3), (Texts{"aéb", "çdé", "f"}));
    EXPECT_EQ(StringExtensionMethods::Split("abc", 0), Texts());
    EXPECT_EQ(PelmorStringHelper::NumberOfCharInString("été è", u'é'), 2);
}

TEST_F(TextHelpers, AnExcerptIsOneLineCutAfterItsCharacters) {
    // The limit of 5 counts characters of the source, not bytes or escapes: "cafés" passes whole
    // with its six bytes, and six line breaks are cut after five, although those already fill ten
    // characters when escaped.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"caf\u00e9s", "caf\u00e9s"},
        {"caf\u00e9s!", "caf\u00e9s\u2026 (6 characters in all)"},
        {"a\nb\x01\x7F", "a\\nb\\x01\\x7F"},
        {"\r\t", "\\r\\t"},
        {"\n\n\n\n\n\n", "\\n\\n\\n\\n\\n\u2026 (6 characters in all)"},
    };
    for (auto [text, expected] : cases) EXPECT_EQ(Excerpt(text, 5), expected) << text;
    EXPECT_EQ(Excerpt(std::string(5000, 'n')),
              std::string(MaxExcerptCharacters, 'n') + "\u2026 (5000 characters in all)");
}

TEST_F(TextHelpers, BuildersJoinAndIndent) {
    std::string text;
    // A missing key or value is written as a word, and the comma comes before the second pair
    // only. The indent is 2 levels of 3 spaces, or 2 tabs when tabs are chosen, where the width
    // plays no part.
    StringBuilderExtensionMethods::AddStringBuilderKeyValue(text, std::nullopt, "1");
    StringBuilderExtensionMethods::AddStringBuilderKeyValue(text, "k", std::nullopt);
    StringBuilderExtensionMethods::AppendNewLineAndIndent(text, 2, false, 3);
    StringBuilderExtensionMethods::AppendIndent(text, 2, true, 3);
    EXPECT_EQ(text, "nullKey:1,k:nullVal\n      \t\t");
}

struct Beacon {
    std::vector<Vector3> Places;
    Color Light;
    SerializableDictionary<std::string, int> Signals;

    // Names each member to whatever visitor is passed in. A new member needs a line here as well,
    // or visitors will not see it.
    void Fields(auto& field) {
        field("Places", Places);
        field("Light", Light);
        field("Signals", Signals);
    }
};

TEST_F(Serialization, ADeepCopyKeepsVectorsColoursAndDictionaries) {
    // All four colour parts differ, so a swapped or dropped one would show.
    const Beacon beacon{{{1, 2, 3}}, {0.1f, 0.2f, 0.3f, 0.4f}, {{"b", 2}, {"a", 1}}};
    const Beacon copy = DeepCopy(beacon);
    EXPECT_EQ(copy.Places, beacon.Places);
    EXPECT_EQ(copy.Light, beacon.Light);
    EXPECT_TRUE(copy.Signals == beacon.Signals);
}

TEST_F(Serialization, ADictionaryWhoseListsDoNotFitIsAnErrorAndLeftEmpty) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"keys":[1,2,3],"values":[1,2]})", "there are 3 keys and 2 values after deserialization."},
        {R"({"keys":[1,1],"values":[1,2]})", "A dictionary holds a key twice"}};
    for (const auto& [json, problem] : cases) {
        // The entry 7 is there beforehand so that the final check proves that a failed load
        // empties the dictionary, instead of keeping old or half-read entries.
        SerializableDictionary<int, int> dictionary{{7, 7}};
        try {
            RecordJson::Overwrite(json, dictionary);
            ADD_FAILURE() << json;
        } catch (const SerializationError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with(problem)) << error.what();
        }
        EXPECT_TRUE(dictionary.empty());
    }
}

TEST_F(Serialization, TheDictionarySurrogateIgnoresListsOfDifferentLengths) {
    using Surrogate = DictionarySerializationSurrogate<int, std::string>;
    const Surrogate::Dictionary dictionary{{2, "two"}, {1, "one"}};
    BinarySerializer serializer;
    serializer.Surrogates.AddSurrogate<Surrogate>();
    EXPECT_TRUE(serializer.Deserialize<Surrogate::Dictionary>(serializer.Serialize(dictionary)) == dictionary);

    // Two keys meet one value. Unlike the dictionary above, the surrogate does not throw but hands
    // back the dictionary it was given, unchanged.
    SerializationInfo uneven(serializer.Surrogates, 0);
    uneven.AddValue("k", std::vector{5, 6});
    uneven.AddValue("v", Texts{"five"});
    EXPECT_TRUE(Surrogate().SetObjectData(dictionary, uneven) == dictionary);
}

TEST_F(Serialization, DictionariesGoToListsAndBack) {
    const OrderedMap<int, std::string> dictionary{{2, "two"}};
    // Two keys against no values make the first Restore fail. The stale nines, here and in
    // restored, must be gone after the successful calls, as both directions replace and do not
    // append.
    std::vector<int> keys{9, 9};
    Texts values;
    OrderedMap<int, std::string> restored{{9, "nine"}};
    EXPECT_FALSE(DictToList::Restore(&keys, &values, &restored));
    EXPECT_TRUE(DictToList::ToLists(&dictionary, &keys, &values));
    EXPECT_TRUE(DictToList::Restore(&keys, &values, &restored));
    EXPECT_TRUE(restored == dictionary);
    // The entry is logged once on the way to the lists and once on the way back.
    EXPECT_EQ(Hardware.Log.Count("Adding entry 2 : two"), 2);
}

TEST_F(Serialization, AddRangeStopsAtAnElementOfAnotherType) {
    struct Lamp : Component {};
    Lamp lamp;
    Component other;
    std::vector<Lamp*> lamps;
    // The null pointer is accepted and added, the element of another type throws, and the last
    // lamp is never reached. What was added before the exception stays in the list.
    const std::vector<Component*> range{&lamp, nullptr, &other, &lamp};
    EXPECT_THROW(PelmouUtilties::ListExtensionMethods::AddRange(lamps, range), std::bad_cast);
    EXPECT_EQ(lamps, (std::vector<Lamp*>{&lamp, nullptr}));
}

}  // namespace
