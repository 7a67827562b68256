/*
 * Paints the interface into one stream of textured quads and draws them in a single call. Each
 * sprite or glyph finds its picture in the atlas, rasterised on first use, and ends in AddQuad,
 * which cuts it to the current clip. The maps of glyphs and sprites hold rectangles in the atlas,
 * so they must be emptied whenever it is. A paint that runs out of room is thrown away and
 * repeated after that.
 */
#include "desktop/render/CanvasPass.h"

#include "desktop/device/Typeface.h"
#include "desktop/render/SpriteRaster.h"
#include "engine/device/Device.h"

namespace {

/// Text up to this size in pixels is rasterised twice as fine and placed between pixels, which keeps its spacing even.
/// Larger text is set on whole pixels.
constexpr float SmallText = 40;
constexpr int MaxGlyphSize = 1000;

constexpr std::string_view VertexSource = R"(
    layout(location = 0) in vec2 aPosition;
    layout(location = 1) in vec2 aUv;
    layout(location = 2) in vec4 aColor;
    out vec2 vUv;
    flat out vec4 vColor;

    void main() {
        vUv = aUv;
        vColor = aColor;
        gl_Position = vec4(aPosition * 2.0 - 1.0, 0.0, 1.0);
    }
)";

constexpr std::string_view FragmentSource = R"(
    uniform sampler2D uAtlas;
    in vec2 vUv;
    flat in vec4 vColor;
    out vec4 oColor;

    void main() { oColor = texture(uAtlas, vUv) * vColor; }
)";

/// `fractions` are of the rectangle's size, from its bottom left.
Rect PieceOf(const Rect& rect, const Rect& fractions) {
    return {rect.Position + rect.Size * fractions.Position, rect.Size * fractions.Size};
}

int WholePixels(float size, float limit) { return size >= 1 ? static_cast<int>(std::round(std::min(size, limit))) : 1; }

}  // namespace

CanvasPass::CanvasPass(Typeface& typeface) : _Typeface(typeface), _Program({VertexSource}, {FragmentSource}) {}

void CanvasPass::Draw(PixelSize size) {
    _Size = size;
    _Scale = _Size / Device::Current().Screen.Size();
    _Sprites.Sweep();
    if (!Paint()) {
        _Atlas.Clear();
        // Pictures that found no room are remembered as empty, so each attempt has to forget them
        // or they would stay blank. Growing comes only after an emptied atlas proved too small;
        // when it fails, what did fit is drawn.
        do {
            ForgetPictures();
        } while (!Paint() && _Atlas.Grow());
    }
    const Gl::Enabled blending(GL_BLEND);
    _Triangles.Draw(_Program);
}

bool CanvasPass::Paint() {
    _Triangles.Clear();
    _IsAtlasFull = false;
    _Clip = {{}, _Size};
    UI::Paint(*this);
    return !_IsAtlasFull;
}

void CanvasPass::ForgetPictures() {
    _Glyphs.clear();
    _Sprites.Clear();
}

void CanvasPass::DrawSprite(const UI::Sprite& sprite, float scale, const Rect& part, const Rect& rect, Color tint) {
    // Keeps the height within MaxSide too: a sprite half as wide as it is high gets at most half
    // of MaxSide as its width.
    const float widest = Atlas::MaxSide * std::min(1.0f, sprite.Size.x / sprite.Size.y);
    const int width = WholePixels(sprite.Size.x * scale * _Scale.x, widest);
    const auto [entry, isNew] = _Sprites.Get(sprite).UvByWidth.try_emplace(width);
    std::optional<Rect>& uv = entry->second;
    if (isNew) Console::Guard("a sprite", [&] { uv = Place(RasterizeSprite(sprite, width)); });
    if (uv) AddQuad(Snapped(rect), PieceOf(*uv, part), tint);
}

void CanvasPass::DrawGlyph(char32_t character, FontWeight weight, float size, Vector2 pen, Color color) {
    size *= _Scale.y;
    const bool isSmall = size <= SmallText;
    // Text of 20 pixels gets a raster of 40 and is drawn at half that.
    const int rasterSize = WholePixels(isSmall ? 2 * size : size, MaxGlyphSize);
    const auto [entry, isNew] = _Glyphs.try_emplace({character, weight, rasterSize});
    PlacedGlyph& placed = entry->second;
    if (isNew) {
        const Typeface::Glyph glyph = _Typeface.Rasterize(character, weight, rasterSize);
        if (const std::optional<Rect> uv = Place(glyph.Picture)) {
            const Vector2 extent(glyph.Picture.Width, glyph.Picture.Height);
            placed = {*uv, {glyph.Offset / float(rasterSize), extent / float(rasterSize)}};
        }
    }

    pen *= _Scale;
    pen = {isSmall ? pen.x : std::round(pen.x), std::round(pen.y)};
    if (!isSmall) size = std::round(size);
    AddQuad({pen + placed.Box.Position * size, placed.Box.Size * size}, placed.Uv, color);
}

std::optional<Rect> CanvasPass::Place(const Texture& picture) {
    // A picture without pixels is no lack of room; raising the flag for it would empty the atlas
    // for nothing.
    if (picture.Pixels.empty()) return std::nullopt;
    std::optional<Rect> uv = _Atlas.Add(picture);
    if (!uv) _IsAtlasFull = true;
    return uv;
}

Rect CanvasPass::Snapped(const Rect& rect) const {
    // Edges are rounded rather than sizes, so rectangles that share an edge still meet: 10.4 to
    // 20.6 becomes 10 to 21.
    return Rect::FromMinMax(glm::floor(rect.Min() * _Scale + 0.5f), glm::floor(rect.Max() * _Scale + 0.5f));
}

void CanvasPass::AddQuad(const Rect& rect, const Rect& uv, Color tint) {
    const Rect visible = rect.Intersection(_Clip);
    if (rect.IsEmpty() || visible.IsEmpty()) return;
    // Cuts the picture in proportion: with the left quarter of the rectangle clipped, the piece
    // starts at 0.25 and is 0.75 wide. Empty rectangles have returned above, which keeps zero out
    // of the divisors.
    const Rect visibleUv = PieceOf(uv, {(visible.Position - rect.Position) / rect.Size, visible.Size / rect.Size});
    const auto corner = [&](float x, float y) {
        const Vector2 at(x, y);
        return Corner{(visible.Position + visible.Size * at) / _Size, visibleUv.Position + visibleUv.Size * at,
                      Gl::Premultiplied(tint)};
    };
    _Triangles.AddQuad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
}
