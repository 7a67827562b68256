// The targets that need no running game: whatever a reader accepts must come through writing and reading again.

#include "engine/core/Utf8.h"
#include "engine/records/BinarySerializer.h"
#include "foundation/json/JSONText.h"
#include "foundation/serialization/SerializationSurrogates.h"
#include "fuzz/FuzzTarget.h"
#include "game/levels/LevelSettings.h"
#include "harness/Tool.h"

using namespace Pelmor::Utilities;

namespace {

FuzzTarget::Inputs JsonSeeds() {
    return {ReadSeeds("content/resources/Config/manifest.json").front(),
            ReadSeeds("content/resources/World/Cyclone.template.json").front(),
            ReadSeeds("docs/example-config.json").front(),
            R"([-0, 1.5E-7, 18446744073709551615,, true null {"é\u00e9\ud83d\udea2\n\\": [[]], "": {}}] the rest)"};
}

std::string WithoutStrayBytes(std::string_view bytes) {
    std::string text;
    while (!bytes.empty()) Utf8::Append(text, Utf8::TakeCharacter(bytes));
    return text;
}

void ReadWriteAndReadJson(std::string_view bytes) {
    // Bytes that are no UTF-8 are replaced in the writing, so all that they owe is a text that can be read.
    ReadJSON(WriteJSON(ReadJSONOrNull(bytes)));

    const std::string text = WithoutStrayBytes(bytes);
    Require(ReadJSON(WriteJSON(text)) == text, "a string reads back as another");
    const JSONValue value = ReadJSONOrNull(text);
    for (const bool isIndented : {false, true}) {
        const std::string written = WriteJSON(value, isIndented);
        // Not the values: the zero that stands for a faulty number is unsigned, and reads back signed.
        Require(WriteJSON(ReadJSON(written), isIndented) == written, "this reads back as something else: {}", written);
    }
}

/// Has a field of each kind that the binary serializer knows, and can be nested without end.
struct Sampler {
    void Fields(auto& field) {
        field("Flag", Flag);
        field("Count", Count);
        field("Share", Share);
        field("Kind", Kind);
        field("Name", Name);
        field("Pair", Pair);
        field("Place", Place);
        field("Level", Level);
        field("Others", Others);
    }

    bool Flag = true;
    uint64_t Count = 7;
    double Share = 0.25;
    BinaryTag Kind = BinaryTag::List;
    std::string Name = "Gull Bay";
    std::array<int16_t, 2> Pair{-1, 1};
    std::optional<Vector3> Place;
    LevelSettings Level;
    std::vector<Sampler> Others;
};

BinarySerializer Serializer() {
    BinarySerializer serializer;
    serializer.Surrogates.AddSurrogate<Vector3SerializationSurrogate>();
    return serializer;
}

FuzzTarget::Inputs BinarySeeds() {
    const Sampler full{.Place = Vector3(1, 2, 3), .Level = {.Pacing = {{}}}, .Others = {Sampler()}};
    const auto payloadOf = [](const Sampler& sampler) {
        return std::string(BinaryEnvelope::Open(Serializer().Serialize(sampler)));
    };
    return {payloadOf({}), payloadOf(full), Serializer().Serialize(full)};
}

std::optional<Sampler> TryDeserialize(std::string_view bytes) {
    try {
        return Serializer().Deserialize<Sampler>(bytes);
    } catch (const SerializationError&) {
        return std::nullopt;
    }
}

void ReadWriteAndReadBinary(std::string_view bytes) {
    TryDeserialize(bytes);
    // No change would get past the checksum otherwise.
    const std::optional<Sampler> sampler = TryDeserialize(BinaryEnvelope::Seal(bytes));
    if (!sampler) return;
    const std::string written = Serializer().Serialize(*sampler);
    Require(Serializer().Serialize(TryDeserialize(written).value()) == written, "a record reads back as another");
}

}  // namespace

const FuzzTarget JsonTarget{"json", JsonSeeds, ReadWriteAndReadJson, false};
const FuzzTarget BinaryTarget{"binary", BinarySeeds, ReadWriteAndReadBinary, false};
