/*
 * Checks that PNG pictures survive encoding and decoding unchanged, that a JPEG decodes in the
 * expected layout, and that bad input is refused. Pixels are four bytes each, red, green, blue and
 * alpha, with the top row first.
 */
#include <gtest/gtest.h>

#include "engine/render/TextureCodec.h"
#include "support/TestFiles.h"

namespace {

std::string RedOverBlueJpeg() { return ReadTestFile(TIDELINE_TESTS_FOLDER "/engine/data/red-over-blue.jpg"); }

TEST(TextureCodec, PngKeepsEveryPixel) {
    Texture original(3, 2);
    // 3 * 2 pixels of 4 bytes give values from 0 to 230, all different, so swapped channels or
    // rows would show.
    for (size_t i = 0; i < original.Pixels.size(); ++i) original.Pixels[i] = static_cast<uint8_t>(i * 10);
    Texture decoded;
    ASSERT_TRUE(TextureCodec::Decode(TextureCodec::EncodePng(original), decoded));
    EXPECT_EQ(std::pair(decoded.Width, decoded.Height), std::pair(3, 2));
    EXPECT_EQ(decoded.Pixels, original.Pixels);

    // The size now asks for 36 bytes where 24 are present.
    original.Height = 3;
    EXPECT_THROW(TextureCodec::EncodePng(original), std::runtime_error);
}

TEST(TextureCodec, JpegDecodesOpaqueFromTheTopRowDown) {
    Texture texture;
    ASSERT_TRUE(TextureCodec::Decode(RedOverBlueJpeg(), texture));
    ASSERT_EQ(std::pair(texture.Width, texture.Height), std::pair(8, 32));
    // The first pixel is opaque red and the last opaque blue; the tolerance allows for JPEG's
    // loss.
    const uint8_t expected[] = {255, 0, 0, 255, 0, 0, 255, 255};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(texture.Pixels[i], expected[i], 4);
        EXPECT_NEAR(texture.Pixels[texture.Pixels.size() - 4 + i], expected[4 + i], 4);
    }
}

TEST(TextureCodec, RefusesDamagedAndOversizedPictures) {
    const std::string png = TextureCodec::EncodePng(Texture(16, 16));
    const std::string jpeg = RedOverBlueJpeg();
    const std::string cases[] = {"",
                                 "not a picture",
                                 png.substr(0, png.size() - 24),
                                 jpeg.substr(0, 40),
                                 jpeg.substr(0, jpeg.size() - 8),
                                 TextureCodec::EncodePng(Texture(TextureCodec::MaxSide + 1, 1))};
    for (const std::string& bytes : cases) {
        // A refused picture must leave the target as it was, hence a size that can be recognised.
        Texture texture(2, 2);
        EXPECT_FALSE(TextureCodec::Decode(bytes, texture)) << bytes.size();
        EXPECT_EQ(texture.Width, 2);
    }
}

}  // namespace
