#include "desktop/device/Typeface.h"

#include <map>
#include <unordered_map>
#include <utility>

#include <SDL_ttf.h>
#include <fmt/core.h>

#include "desktop/Sdl.h"
#include "engine/core/Utf8.h"

namespace {

/// SDL_ttf measures in whole pixels, so it is asked at a size where those are fine enough.
constexpr int MeasuringSize = 1000;

using Font = SdlPointer<TTF_Font, TTF_CloseFont>;

struct FontLibrary {
    FontLibrary() { TTF_Init(); }
    ~FontLibrary() { TTF_Quit(); }
};

Font OpenFile(const std::string& file, std::string_view missing) {
    Font font(TTF_OpenFont(file.c_str(), MeasuringSize));
    if (!font) ThrowSdlError(missing);
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

Font OpenMain(FontWeight weight) {
    return OpenFile(fmt::format("{}/Quicksand-{}.ttf", TIDELINE_FONT_FOLDER, NameOf(weight)),
                    "the font Quicksand is missing; its Debian package is fonts-quicksand");
}

/// DejaVu Sans has no medium weight, so its book weight serves for both of the lighter ones.
Font OpenFallback(FontWeight weight) {
    return OpenFile(
        fmt::format("{}/DejaVuSans{}.ttf", TIDELINE_FALLBACK_FONT_FOLDER, weight == FontWeight::Bold ? "-Bold" : ""),
        "the font DejaVu Sans is missing; its Debian package is fonts-dejavu-core");
}

float InFontSizes(int pixels) { return static_cast<float>(pixels) / MeasuringSize; }

/// The smallest rectangle round every pixel that is not clear.
SDL_Rect InkOf(const SDL_Surface& surface) {
    int left = surface.w, right = 0, top = surface.h, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = static_cast<const Uint32*>(surface.pixels) + y * surface.pitch / sizeof(Uint32);
        for (int x = 0; x < surface.w; ++x) {
            if (!(row[x] & surface.format->Amask)) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    return {left, top, right - left, bottom - top};
}

/// One font file, opened once to measure and once to draw, since changing the size drops SDL_ttf's caches.
struct FontSizes {
    TTF_Font* DrawingAt(int size) {
        if (std::exchange(DrawingSize, size) != size) TTF_SetFontSize(Drawing.get(), size);
        return Drawing.get();
    }

    Font Measuring, Drawing;
    int DrawingSize = MeasuringSize;
};

}  // namespace

struct Typeface::Face {
    explicit Face(FontWeight weight)
        : Main{OpenMain(weight), OpenMain(weight)}, Fallback{OpenFallback(weight), OpenFallback(weight)} {}

    /// A character that neither has is left to the main font, which draws its own sign for one that is missing.
    bool IsInMain(char32_t character) const {
        return TTF_GlyphIsProvided32(Main.Measuring.get(), character) ||
               !TTF_GlyphIsProvided32(Fallback.Measuring.get(), character);
    }
    FontSizes& FontOf(char32_t character) { return IsInMain(character) ? Main : Fallback; }

    /// Set between two bars, so that ink which hangs over either end doesn't count.
    int WidthOf(std::initializer_list<char32_t> characters) const {
        std::string text = "|";
        for (const char32_t character : characters) Utf8::Append(text, character);
        int width = 0;
        TTF_SizeUTF8(Main.Measuring.get(), (text + "|").c_str(), &width, nullptr);
        return width;
    }

    FontLibrary Library;
    FontSizes Main, Fallback;
    std::unordered_map<char32_t, float> Advances;
    std::map<std::pair<char32_t, char32_t>, float> Kernings;
};

Typeface::Typeface()
    : _Faces{std::make_unique<Face>(FontWeight::Regular), std::make_unique<Face>(FontWeight::Medium),
             std::make_unique<Face>(FontWeight::Bold)} {}

Typeface::~Typeface() = default;

float Typeface::Advance(char32_t character, FontWeight weight) {
    Face& face = FaceOf(weight);
    const auto [entry, isNew] = face.Advances.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(face.FontOf(character).Measuring.get(), character, nullptr, nullptr, nullptr, nullptr,
                           &advance);
        entry->second = InFontSizes(advance);
    }
    return entry->second;
}

float Typeface::Kerning(char32_t previous, char32_t character, FontWeight weight) {
    if (previous == 0) return 0;
    Face& face = FaceOf(weight);
    const auto [entry, isNew] = face.Kernings.try_emplace({previous, character});
    if (isNew && face.IsInMain(previous) && face.IsInMain(character)) {
        // The font keeps its kerning in a table that SDL_ttf reads only when it sets a whole text.
        const int apart = face.WidthOf({previous}) + face.WidthOf({character}) - face.WidthOf({});
        entry->second = InFontSizes(face.WidthOf({previous, character}) - apart);
    }
    return entry->second;
}

float Typeface::Ascent() { return InFontSizes(TTF_FontAscent(FaceOf(FontWeight::Regular).Main.Measuring.get())); }

float Typeface::LineHeight() { return InFontSizes(TTF_FontLineSkip(FaceOf(FontWeight::Regular).Main.Measuring.get())); }

Typeface::Glyph Typeface::Rasterize(char32_t character, FontWeight weight, int size) {
    TTF_Font* const font = FaceOf(weight).FontOf(character).DrawingAt(size);
    const SdlSurface line(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    const SDL_Rect ink = line ? InkOf(*line) : SDL_Rect{};
    if (SDL_RectEmpty(&ink)) return {};

    // SDL_ttf moves the pen in from the corner of its line when the glyph reaches beyond it.
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    const int penX = std::max(0, -left), baseline = std::max(top, TTF_FontAscent(font));
    const SDL_Rect piece{ink.x - 1, ink.y - 1, ink.w + 2, ink.h + 2};
    return {CopyPixels(*line, piece), {piece.x - penX, baseline - piece.y - piece.h}};
}
