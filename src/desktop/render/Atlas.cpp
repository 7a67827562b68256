/*
 * Packs pictures into rows of one texture. Add has Reserve find a place, uploads the framed
 * picture there and returns the part inside the frame. Clear forgets the rows, and Grow does so
 * too after doubling a side, so rectangles handed out before either call no longer hold and their
 * pictures must be added again.
 */
#include "desktop/render/Atlas.h"

#include "engine/render/Texture.h"

namespace {

/// The picture as the atlas holds it: from the bottom row up, premultiplied, and a pixel larger all round.
std::vector<uint8_t> Framed(const Texture& picture) {
    std::vector<uint8_t> pixels;
    pixels.reserve(static_cast<size_t>(picture.Width + 2) * (picture.Height + 2) * Texture::BytesPerPixel);
    for (int y = picture.Height; y >= -1; --y) {
        for (int x = -1; x <= picture.Width; ++x) {
            // Clamping repeats the nearest edge: column -1 reads column 0, and column Width reads
            // Width - 1.
            const size_t row = std::clamp(y, 0, picture.Height - 1), column = std::clamp(x, 0, picture.Width - 1);
            const uint8_t* const pixel = &picture.Pixels[(row * picture.Width + column) * Texture::BytesPerPixel];
            // Adding 127 rounds to the nearest: 200 at alpha 129 gives (25800 + 127) / 255 = 101.
            for (int channel = 0; channel < 3; ++channel) pixels.push_back((pixel[channel] * pixel[3] + 127) / 255);
            pixels.push_back(pixel[3]);
        }
    }
    return pixels;
}

}  // namespace

std::optional<Rect> Atlas::Add(const Texture& picture) {
    const PixelSize size(picture.Width, picture.Height), framed = size + 2;
    const std::optional<PixelSize> corner = Reserve(framed);
    if (!corner) return std::nullopt;
    _Texture->Select();
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner->x, corner->y, framed.x, framed.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    Framed(picture).data());
    return Rect{Vector2(*corner + 1) / Vector2(_Size), Vector2(size) / Vector2(_Size)};
}

void Atlas::Clear() {
    if (!_Texture) _Texture.emplace(Gl::Unit::Atlas, GL_RGBA8, _Size, GL_LINEAR);
    _Rows.clear();
    Texture white(1, 1);
    std::fill(white.Pixels.begin(), white.Pixels.end(), 255);
    // Add finds room here, since the rows are empty and the framed pixel takes only 3 by 3.
    _White = *Add(white);
}

bool Atlas::Grow() {
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    // A reference into _Size, so doubling it changes the atlas itself: 1024 by 1024 becomes 2048
    // by 1024, then 2048 by 2048.
    int& shorterSide = _Size.x <= _Size.y ? _Size.x : _Size.y;
    if (2 * shorterSide > std::min(limit, 8192)) return false;
    shorterSide *= 2;
    _Texture.reset();
    Clear();
    return true;
}

std::optional<PixelSize> Atlas::Reserve(PixelSize size) {
    const auto suits = [&](const Row& row) {
        // The upper limit keeps low pictures out of tall rows: a height of 20 accepts rows of 20
        // to 38.
        return row.Height >= size.y && row.Height <= size.y * 3 / 2 + 8 && row.Width + size.x <= _Size.x;
    };
    auto row = std::find_if(_Rows.begin(), _Rows.end(), suits);
    if (row == _Rows.end()) {
        const int bottom = _Rows.empty() ? 0 : _Rows.back().Bottom + _Rows.back().Height;
        if (size.x > _Size.x || bottom + size.y > _Size.y) return std::nullopt;
        row = _Rows.insert(_Rows.end(), {bottom, std::min((size.y + 7) / 8 * 8, _Size.y - bottom)});
    }
    row->Width += size.x;
    return PixelSize(row->Width - size.x, row->Bottom);
}
