/*
 * Decodes a sprite from memory and brings it near the wanted width. An SVG is drawn at that width
 * straight away and cropped, while a PNG is decoded at its own size and halved as often as it can
 * be without getting narrower than asked.
 */
#include "desktop/render/SpriteRaster.h"

#include <SDL_image.h>

#include "desktop/Sdl.h"

namespace {

SdlSurface Decode(const UI::Sprite& sprite, int width) {
    const SdlPointer<SDL_RWops, SDL_RWclose> bytes(
        SDL_RWFromConstMem(sprite.Bytes.data(), static_cast<int>(sprite.Bytes.size())));
    // Height 0 lets SDL_image keep the SVG's proportions. Neither loader closes the stream, which
    // is left to `bytes`.
    SdlSurface surface(sprite.IsSvg ? IMG_LoadSizedSVG_RW(bytes.get(), width, 0) : IMG_LoadPNG_RW(bytes.get()));
    if (!surface) ThrowSdlError("The picture " + sprite.Path + " cannot be read");
    return surface;
}

/// Each pixel is the mean of four, weighted by their alpha.
Texture Halved(const Texture& picture) {
    Texture half(picture.Width / 2, picture.Height / 2);
    uint8_t* target = half.Pixels.data();
    for (int y = 0; y < half.Height; ++y) {
        for (int x = 0; x < half.Width; ++x) {
            int sums[4] = {};
            for (int corner = 0; corner < 4; ++corner) {
                // An odd last row or column is dropped: a width of 5 gives 2, made from columns 0
                // to 3.
                const size_t row = 2 * y + corner / 2, column = 2 * x + corner % 2;
                const uint8_t* const pixel = &picture.Pixels[(row * picture.Width + column) * Texture::BytesPerPixel];
                for (int channel = 0; channel < 3; ++channel) sums[channel] += pixel[channel] * pixel[3];
                sums[3] += pixel[3];
            }
            // One opaque white pixel among three clear black ones stays white, 255 * 255 / 255,
            // with an alpha of 63. Four clear ones would divide by zero without the max.
            for (int channel = 0; channel < 3; ++channel) *target++ = sums[channel] / std::max(sums[3], 1);
            *target++ = sums[3] / 4;
        }
    }
    return half;
}

}  // namespace

Texture RasterizeSprite(const UI::Sprite& sprite, int width) {
    const SdlSurface surface = Decode(sprite, width);
    // An SVG's size is rounded up, which can add a row or a column that is all but clear.
    const int height =
        std::max(1, static_cast<int>(std::round(static_cast<float>(width) * sprite.Size.y / sprite.Size.x)));
    if (sprite.IsSvg) return CopyPixels(*surface, {0, 0, width, height});

    // For a width of 100, a picture 450 across goes to 225 and then 112. The check of the height
    // keeps a very flat one from losing its last row.
    Texture picture = CopyPixels(*surface, {0, 0, surface->w, surface->h});
    while (picture.Width >= 2 * width && picture.Height >= 2) picture = Halved(picture);
    return picture;
}
