/*
 * Keeps a layer as two pictures and a depth buffer, and draws it again tile by tile. KeepSunny
 * also sorts the tiles into empty and sunny, so it must run before ExpectShadow or Draw.
 * ExpectShadow marks sunny tiles as shadowed, and Draw copies the sunny ones, blends both pictures
 * in the shadowed ones and then takes the marks back.
 */
#include "desktop/render/Backdrop.h"

namespace {

constexpr int TileSize = 16;

// The place and its stored depth, both from 0 to 1, are stretched to clip space's -1 to 1 and
// carried into the shadow map. The comparison there gives the blend, from 0 for shaded to 1 for
// sunny.
constexpr std::string_view ShadowedSource = R"(
    uniform sampler2D uBackdropSunny, uBackdropShaded, uBackdropDepth;
    uniform sampler2DShadow uMovingShadows;

    void main() {
        vec3 clip = vec3(vPlace, texture(uBackdropDepth, vPlace).r) * 2.0 - 1.0;
        float sunshine = texture(uMovingShadows, (uClipToShadow * vec4(clip, 1.0)).xyz);
        oColor = mix(texture(uBackdropShaded, vPlace), texture(uBackdropSunny, vPlace), sunshine);
    }
)";

}  // namespace

// The tile count is rounded up: 100 pixels make (100 + 15) / 16 = 7 tiles, the last one 4 pixels
// wide.
Backdrop::Backdrop(PixelSize size, PixelSize layerSize, const ScreenQuads& layerCopy)
    : _Sunny(size),
      _Shaded(size),
      _Depths(layerSize),
      _TileCount((size + TileSize - 1) / TileSize),
      _SunnyProgram(ScreenQuads::Copying(Gl::Unit::BackdropSunny)),
      _ShadowedProgram(ScreenQuads::Program(ShadowedSource)),
      _SunnyQuads(_SunnyProgram),
      _ShadowedQuads(_ShadowedProgram),
      _LayerCopy(layerCopy) {
    _Sunny.AddColor(Gl::Unit::BackdropSunny);
    _Shaded.AddColor(Gl::Unit::BackdropShaded);
    _Depths.AddDepth(Gl::Unit::BackdropDepth);
}

void Backdrop::KeepSunny(const Gl::Target& layer) {
    TakeLayer(_Sunny);
    layer.CopyTo(_Depths, GL_DEPTH_BUFFER_BIT);

    // A row of tiles at a time, since a copy of the whole picture would set the program's peak of memory.
    _Tiles.assign(static_cast<size_t>(_TileCount.x) * _TileCount.y, Tile::Empty);
    const PixelSize size = _Sunny.Size();
    for (int row = 0; row < _TileCount.y; ++row) {
        const int bottom = row * TileSize, height = std::min(TileSize, size.y - bottom);
        const std::vector<uint8_t> pixels = _Sunny.ReadRows(bottom, height);
        for (int i = 0; i < size.x * height; ++i) {
            // A single pixel with any alpha makes its tile sunny. In a picture 100 wide, pixel 250
            // lies in column 50 and so in tile 3.
            if (pixels[4 * i + 3] != 0) TileAt(i % size.x / TileSize, row) = Tile::Sunny;
        }
    }
}

void Backdrop::ExpectShadow(const Rect& area) {
    const Rect visible = area.Intersection({{0, 0}, {1, 1}});
    // A size that is not finite could not be converted to tile numbers below.
    if (visible.IsEmpty() || !IsFinite(visible.Size)) return;
    const Vector2 tiles = Vector2(_Sunny.Size()) / float{TileSize};
    // An area that reaches 1 would give a tile past the end: at 160 pixels, 1 * 10 is cut to 9.
    const PixelSize first(visible.Min() * tiles), last = glm::min(PixelSize(visible.Max() * tiles), _TileCount - 1);
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column) {
            if (TileAt(column, row) == Tile::Sunny) TileAt(column, row) = Tile::Shadowed;
        }
    }
}

void Backdrop::Draw() {
    DrawTiles(Tile::Sunny, _SunnyQuads);
    DrawTiles(Tile::Shadowed, _ShadowedQuads);
    // The marks last for one Draw, so the areas must be given again before the next.
    std::replace(_Tiles.begin(), _Tiles.end(), Tile::Shadowed, Tile::Sunny);
}

void Backdrop::DrawTiles(Tile kind, ScreenQuads& quads) {
    const auto place = [this](int column, int row) {
        // The far edge of a cut-off tile is held to the picture's own: at 100 pixels, 7 * 16 = 112
        // becomes 100, which is 1.
        return Vector2(glm::min(PixelSize(column, row) * TileSize, _Sunny.Size())) / Vector2(_Sunny.Size());
    };
    quads.Clear();
    for (int row = 0; row < _TileCount.y; ++row) {
        for (int column = 0; column < _TileCount.x; ++column) {
            // Neighbours of one kind share a quad. The tile that ends a run is known to be of
            // another kind, so the outer loop may step over it.
            const int first = column;
            while (column < _TileCount.x && TileAt(column, row) == kind) ++column;
            if (column > first) quads.Add(Rect::FromMinMax(place(first, row), place(column, row + 1)));
        }
    }
    quads.Draw();
}

void Backdrop::TakeLayer(const Gl::Target& picture) const {
    // Drawn as the layer is drawn on the screen: a scaled blit would have the driver build programs of its own.
    picture.Clear(GL_COLOR_BUFFER_BIT);
    _LayerCopy.Draw();
}
