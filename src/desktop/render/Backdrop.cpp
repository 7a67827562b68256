#include "desktop/render/Backdrop.h"

#include "desktop/render/View.h"

namespace {

constexpr int TileSize = 16;

constexpr std::string_view VertexSource = R"(
    layout(location = 0) in vec2 aPlace;
    void main() { gl_Position = vec4(aPlace * 2.0 - 1.0, 0.0, 1.0); }
)";

constexpr std::string_view FragmentSource = R"(
    uniform sampler2D uBackdropSunny, uBackdropShaded, uBackdropDepth;
    uniform sampler2DShadow uMovingShadows;
    out vec4 oColor;

    void main() {
        ivec2 pixel = ivec2(gl_FragCoord.xy);
        oColor = texelFetch(uBackdropSunny, pixel, 0);
        if (oColor.a == 0.0) discard;
        float depth = texelFetch(uBackdropDepth, pixel, 0).r;
        gl_FragDepth = depth;
    #ifdef SHADOWS
        vec3 place = (uPixelToShadow * vec4(gl_FragCoord.xy, depth, 1.0)).xyz;
        oColor = mix(texelFetch(uBackdropShaded, pixel, 0), oColor, texture(uMovingShadows, place));
    #endif
    }
)";

bool IsTileClear(const std::vector<uint8_t>& pixels, PixelSize size, PixelSize corner) {
    for (int y = corner.y; y < std::min(corner.y + TileSize, size.y); ++y) {
        for (int x = corner.x; x < std::min(corner.x + TileSize, size.x); ++x) {
            if (pixels[(static_cast<size_t>(y) * size.x + x) * 4 + 3] != 0) return false;
        }
    }
    return true;
}

}  // namespace

Backdrop::Layer::Layer(Gl::Unit unit, PixelSize size) : Colors(unit, GL_RGBA8, size), Target(size) {
    Target.Attach(GL_COLOR_ATTACHMENT0, Colors);
}

Backdrop::Backdrop(PixelSize size, bool hasShadows)
    : _Sunny(Gl::Unit::BackdropSunny, size),
      _Depths(Gl::Unit::BackdropDepth, GL_DEPTH24_STENCIL8, size),
      _Program({VertexSource}, {hasShadows ? "#define SHADOWS\n" : "", ViewUniforms::Declaration, FragmentSource}) {
    _Sunny.Target.Attach(GL_DEPTH_STENCIL_ATTACHMENT, _Depths);
    if (hasShadows) _Shaded.emplace(Gl::Unit::BackdropShaded, size);
}

void Backdrop::KeepSunny(const Gl::Target& scene) {
    scene.CopyTo(_Sunny.Target, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    FindTiles();
}

void Backdrop::FindTiles() {
    const std::vector<uint8_t> pixels = _Sunny.Target.ReadPixels();
    const PixelSize size = _Sunny.Target.Size();
    const auto place = [size](int x, int y) { return glm::min(Vector2(x, y) / Vector2(size), 1.0f); };

    _Tiles.Clear();
    for (int y = 0; y < size.y; y += TileSize) {
        for (int x = 0; x < size.x; x += TileSize) {
            const int left = x, top = y + TileSize;
            while (x < size.x && !IsTileClear(pixels, size, {x, y})) x += TileSize;
            if (x > left) _Tiles.AddQuad(place(left, y), place(x, y), place(x, top), place(left, top));
        }
    }
}

void Backdrop::Draw() const {
    const Gl::Enabled blending(GL_BLEND);
    glDepthFunc(GL_ALWAYS);
    _Tiles.Draw(_Program);
    glDepthFunc(GL_LESS);
}
