/*
 * Checks the serializer by round trips and by bytes that it has to refuse. Harbour and Berth name
 * their members in Fields, and Sample fills them with awkward values. The later tests go beneath
 * the serializer, resealing cut payloads or writing them by hand, so that the envelope is in order
 * and the reading of the payload itself is put to the test.
 */
#include <gtest/gtest.h>

#include "engine/records/BinarySerializer.h"

namespace {

enum class Tide { Ebb = -1, Flood = 7 };

struct Berth {
    std::string Name;
    // The default is a set value, so an empty optional must be read back as empty and not just
    // skipped.
    std::optional<float> Depth = 1;
    std::vector<Berth> Neighbours;

    // One list serves both writing and reading, so a member left out here would come back with its
    // default.
    void Fields(auto& field) {
        field("Name", Name);
        field("Depth", Depth);
        field("Neighbours", Neighbours);
    }
    bool operator==(const Berth&) const = default;
};

struct Harbour {
    int8_t Small = 0;
    uint64_t Large = 0;
    double Precise = 0;
    Tide State = Tide::Flood;
    // Starts with an element, so reading has to replace the content: appending to it would give
    // three flags for Sample instead of two.
    std::vector<bool> Flags{true};
    std::array<int, 2> Pair{};
    std::vector<Berth> Berths;

    void Fields(auto& field) {
        field("Small", Small);
        field("Large", Large);
        field("Precise", Precise);
        field("State", State);
        field("Flags", Flags);
        field("Pair", Pair);
        field("Berths", Berths);
    }
    bool operator==(const Harbour&) const = default;
};

// Values at the edges: the lowest int8_t, a number too large for any signed type, a fraction with
// no exact binary form and a negative enumerator. The name's length is given because it holds a
// zero byte: a, zero and the two bytes of é make 4.
const Harbour Sample{-128,
                     UINT64_MAX,
                     0.1,
                     Tide::Ebb,
                     {false, true},
                     {-3, 4},
                     {{std::string("a\0é", 4), std::nullopt, {{"inner", 2.5f}}}}};

struct Vector2Surrogate : ISerializationSurrogate<Vector2> {
    void GetObjectData(const Vector2& point, SerializationInfo& info) const override {
        info.AddValue("x", point.x);
        info.AddValue("y", point.y);
    }
    Vector2 SetObjectData(Vector2, const SerializationInfo& info) const override {
        return {info.GetValue<float>("x"), info.GetValue<float>("y")};
    }
};

TEST(BinarySerializer, ReadsBackEveryKindOfField) {
    const BinarySerializer serializer;
    EXPECT_EQ(serializer.Deserialize<Harbour>(serializer.Serialize(Sample)), Sample);
}

TEST(BinarySerializer, NeedsASurrogateForATypeWithoutFields) {
    const std::vector<Vector2> points{{1, 2}, {3, 4}};
    BinarySerializer serializer;
    EXPECT_THROW(serializer.Serialize(points), SerializationError);

    serializer.Surrogates.AddSurrogate<Vector2Surrogate>();
    const std::string bytes = serializer.Serialize(points);
    EXPECT_EQ(serializer.Deserialize<std::vector<Vector2>>(bytes), points);
    // Surrogates belong to one serializer, so a fresh one refuses the same bytes.
    EXPECT_THROW(BinarySerializer().Deserialize<std::vector<Vector2>>(bytes), SerializationError);
}

TEST(BinarySerializer, RefusesBytesOfAnotherType) {
    const BinarySerializer serializer;
    EXPECT_THROW(serializer.Deserialize<Berth>(serializer.Serialize(Sample)), SerializationError);
    // The type has to match exactly: a 1 written as int64_t is refused as int, although it would
    // fit.
    EXPECT_THROW(serializer.Deserialize<float>(serializer.Serialize(1)), SerializationError);
    EXPECT_THROW(serializer.Deserialize<int>(serializer.Serialize(int64_t{1})), SerializationError);
}

TEST(BinarySerializer, NoticesEveryCutAndEveryDamagedByte) {
    const BinarySerializer serializer;
    const std::string bytes = serializer.Serialize(Sample);
    for (size_t i = 0; i < bytes.size(); ++i) {
        std::string damaged = bytes;
        // Flipping one bit changes the byte whatever its value was.
        damaged[i] ^= 0x10;
        EXPECT_THROW(serializer.Deserialize<Harbour>(damaged), SerializationError) << i;
        // The cuts run from nothing at all to one byte short of the whole.
        EXPECT_THROW(serializer.Deserialize<Harbour>(bytes.substr(0, i)), SerializationError) << i;
    }
}

TEST(BinarySerializer, TrustsNoLengthEvenUnderAGoodChecksum) {
    const BinarySerializer serializer;
    const std::string payload(BinaryEnvelope::Open(serializer.Serialize(Sample)));
    for (size_t i = 0; i < payload.size(); ++i) {
        // Sealing the cut payload anew gives it a matching checksum, so only the payload's reader
        // can notice the loss.
        EXPECT_THROW(serializer.Deserialize<Harbour>(BinaryEnvelope::Seal(payload.substr(0, i))), SerializationError);
    }

    BinaryWriter huge;
    // Announces 4294967295 berths and supplies none. Running out of memory would throw another
    // type and fail the test.
    huge.Count(BinaryTag::List, UINT32_MAX);
    EXPECT_THROW(serializer.Deserialize<std::vector<Berth>>(BinaryEnvelope::Seal(huge.Bytes)), SerializationError);
}

TEST(BinarySerializer, RefusesNestingThatCouldOverflowTheStack) {
    BinaryWriter list;
    list.Count(BinaryTag::List, 0);
    // Each call makes the list so far the Neighbours of a single berth in a new list, one level
    // deeper.
    const auto wrap = [&] {
        BinaryWriter outer, name, depth;
        name.Text("");
        depth.Number(BinaryTag::Optional, 0, 1);
        outer.Count(BinaryTag::List, 1);
        outer.Count(BinaryTag::Entries, 3);
        for (const std::string& text :
             std::vector<std::string>{"Name", name.Bytes, "Depth", depth.Bytes, "Neighbours", list.Bytes})
            outer.Text(text);
        list = outer;
    };
    const auto read = [&] { BinarySerializer().Deserialize<std::vector<Berth>>(BinaryEnvelope::Seal(list.Bytes)); };
    for (int i = 0; i < 50; ++i) wrap();
    EXPECT_NO_THROW(read());
    // Goes on from the same list, which is then wrapped 100 times, so the limit must lie between
    // 50 and 100 wraps.
    for (int i = 0; i < 50; ++i) wrap();
    EXPECT_THROW(read(), SerializationError);
}

}  // namespace
