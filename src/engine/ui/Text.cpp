/*
 * Breaks a string into lines, chooses a font size and draws the glyphs. Arrange wraps at ever
 * smaller sizes until the text fits, or else cuts it and ends it with an ellipsis; Paint calls it
 * before PaintLines, which reads the cached result. Pen does the measuring for both wrapping and
 * drawing, so glyphs land where they were measured. Line widths are in font sizes and lines refer
 * to the text by byte offsets, so both caches must be dropped when the text changes.
 */
#include "engine/ui/Text.h"

#include "engine/core/Utf8.h"
#include "engine/device/Device.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RectTransform.h"

namespace UI {
namespace {

constexpr char32_t Ellipsis = U'\u2026';
constexpr float ShrinkStep = 0.94f;
// Absorbs rounding, so a line exactly as wide as its room isn't wrapped.
constexpr float Slack = 0.01f;

FontMetrics& Fonts() { return Device::Current().Fonts; }

/// Walks along a piece of text, and measures in font sizes.
struct Pen {
    /// Moves over the next character and answers it. A tab is a space.
    char32_t Step() {
        char32_t character = Utf8::TakeCharacter(Rest);
        if (character == '\t') character = ' ';
        CharacterX = X;
        // Control characters, such as a line break, have no width and don't take part in kerning.
        if (character < ' ') return character;
        // Kerning shifts the character itself: after an X of 1, a kerning of -0.05 and an advance
        // of 0.6 start it at 0.95 and end it at 1.55.
        if (Previous) CharacterX += Fonts().Kerning(Previous, character, Weight);
        X = CharacterX + Fonts().Advance(character, Weight);
        return Previous = character;
    }

    std::string_view Rest;
    FontWeight Weight;
    float X = 0;
    float CharacterX = 0;  ///< Where the last character starts.
    char32_t Previous = 0;
};

}  // namespace

void Text::SetValue(std::string_view value) {
    if (value == _Value) return;
    _Value = value;
    _Arrangement.MadeFor = _Unbounded.MadeFor = {};
}

float Text::PreferredHeight(float width) const {
    const Frame frame{{width, 0}, FontSize, Weight};
    // A cache of its own, so that measuring for a layout doesn't throw away the arrangement being
    // painted.
    if (std::exchange(_Unbounded.MadeFor, frame) != frame) Wrap(width / FontSize, _Unbounded.Lines);
    return HeightOf(_Unbounded.Lines.size(), FontSize);
}

bool Text::Fits() const { return !Arrange(CanvasRectOf(Object()).Size).IsCut; }

float Text::HeightOf(size_t lineCount, float fontSize) const {
    // The last line adds no extra spacing: three lines at a spacing of 1.5, a line height of 1.2
    // and a size of 10 take (1 + 2 * 1.5) * 1.2 * 10 = 48.
    return lineCount == 0 ? 0 : (1 + static_cast<float>(lineCount - 1) * LineSpacing) * Fonts().LineHeight() * fontSize;
}

const Text::Arrangement& Text::Arrange(Vector2 size) const {
    Arrangement& result = _Arrangement;
    const Frame frame{size, FontSize, Weight};
    // The reference leads into the cache, so a later call with another frame overwrites what it
    // shows.
    if (std::exchange(result.MadeFor, frame) == frame) return result;

    // The room above and below the letters may stick out of the rectangle.
    const float leading = Fonts().LineHeight() - 1;
    const auto isTooHigh = [&](size_t lineCount) {
        return HeightOf(lineCount, result.FontSize) - leading * result.FontSize > size.y + Slack;
    };
    // At least 1, and otherwise no more than FontSize, so a larger MinFontSize merely prevents
    // shrinking.
    const float smallest = std::max(std::min(MinFontSize, FontSize), 1.0f);
    result.FontSize = std::max(FontSize, smallest);
    // Wrap must run first, since the height depends on the lines that it fills in. A word broken
    // in two is also a reason to shrink: 20 goes to 18.8, then 17.672, and at last to exactly the
    // smallest size.
    while (!Wrap(size.x / result.FontSize, result.Lines) || isTooHigh(result.Lines.size())) {
        if (result.FontSize <= smallest || FitHeight) break;
        result.FontSize = std::max(result.FontSize * ShrinkStep, smallest);
    }

    // A single line is kept whole even when it is too high.
    result.IsCut = result.Lines.size() > 1 && isTooHigh(result.Lines.size());
    if (result.IsCut) {
        while (result.Lines.size() > 1 && isTooHigh(result.Lines.size())) result.Lines.pop_back();
        MakeRoomForEllipsis(result.Lines.back(), size.x / result.FontSize);
    }
    return result;
}

// False when a word had to be broken. If every character is 1 wide, "ab cd" at a width of 4 goes
// back from the "d" to the blank and gives "ab" and "cd".
bool Text::Wrap(float width, std::vector<Line>& lines) const {
    lines.clear();
    bool keptWordsWhole = true;
    for (size_t next = 0; next < _Value.size();) {
        Pen pen{std::string_view(_Value).substr(next), Weight};
        Line line{next, next, 0};
        Line atLastBlank = line;
        while (!pen.Rest.empty()) {
            const char32_t character = pen.Step();
            next = _Value.size() - pen.Rest.size();
            // The break belongs to neither line. One at the very end of the text adds no empty
            // line.
            if (character == '\n') break;
            if (character == ' ') {
                // The line still ends at its last word here, so blanks count towards its width
                // only once another word follows.
                atLastBlank = line;
            } else if (pen.X <= width + Slack || line.End == line.Begin) {
                // A line's first character is taken even when it is too wide, so that each pass
                // moves forward.
                line = {line.Begin, next, pen.X};
            } else {
                const bool hasBlank = atLastBlank.End > line.Begin;
                if (hasBlank) line = atLastBlank;
                keptWordsWhole &= hasBlank;
                next = _Value.find_first_not_of(" \t", line.End);
                break;
            }
        }
        lines.push_back(line);
    }
    return keptWordsWhole;
}

void Text::MakeRoomForEllipsis(Line& line, float width) const {
    const float ellipsis = Fonts().Advance(Ellipsis, Weight);
    const size_t end = line.End;
    Pen pen{std::string_view(_Value).substr(line.Begin, end - line.Begin), Weight};
    // Starts with the ellipsis alone and takes back what fits beside it: at a width of 5, with
    // everything 1 wide, four characters stay. The width includes the ellipsis, so alignment
    // allows for it.
    line = {line.Begin, line.Begin, ellipsis};
    while (!pen.Rest.empty()) {
        pen.Step();
        if (pen.X + ellipsis > width + Slack) break;
        line = {line.Begin, end - pen.Rest.size(), pen.X + ellipsis};
    }
}

void Text::Paint(Painter& painter, const Rect& rect, float scale, Color tint) const {
    Arrange(rect.Size / scale);
    if (ShadowColor.A > 0) {
        const Rect shifted{rect.Position + ShadowOffset * scale, rect.Size};
        // The shadow fades with the text, and is painted first to lie beneath it.
        PaintLines(painter, shifted, scale, ShadowColor * Color{1, 1, 1, tint.A});
    }
    PaintLines(painter, rect, scale, tint);
}

void Text::PaintLines(Painter& painter, const Rect& rect, float scale, Color color) const {
    const std::vector<Line>& lines = _Arrangement.Lines;
    const float size = _Arrangement.FontSize * scale;
    // An alignment of 1 is the top. At 0.5, text 40 high in a rectangle of 100 starts 30 below the
    // top edge, and text that is too high sticks out equally at both ends.
    const float top = rect.Max().y - (rect.Size.y - HeightOf(lines.size(), size)) * (1 - Alignment.y);
    float baseline = top - Fonts().Ascent() * size;
    for (const Line& line : lines) {
        const float left = rect.Min().x + (rect.Size.x - line.Width * size) * Alignment.x;
        Pen pen{std::string_view(_Value).substr(line.Begin, line.End - line.Begin), Weight};
        while (!pen.Rest.empty()) {
            const char32_t character = pen.Step();
            if (character > ' ')
                painter.DrawGlyph(character, Weight, size, {left + pen.CharacterX * size, baseline}, color);
        }
        if (_Arrangement.IsCut && &line == &lines.back()) {
            painter.DrawGlyph(Ellipsis, Weight, size, {left + pen.X * size, baseline}, color);
        }
        baseline -= Fonts().LineHeight() * LineSpacing * size;
    }
}

}  // namespace UI
