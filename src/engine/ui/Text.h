#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/device/FontMetrics.h"
#include "engine/ui/Graphic.h"

namespace UI {

/// UTF-8 text, wrapped at blanks (and inside a word that is too long) and aligned in its rectangle. Text that doesn't
/// fit is set smaller, down to MinFontSize, and after that cut off with an ellipsis.
class Text : public Graphic {
public:
    const std::string& Value() const { return _Value; }
    void SetValue(std::string_view value);

    /// The height of the whole text at its full size and that width.
    float PreferredHeight(float width) const;
    /// Whether all of it shows in its rectangle.
    bool Fits() const;

    void Paint(Painter& painter, const Rect& rect, float scale, Color tint) const override;

    void Fields(auto& field) {
        Graphic::Fields(field);
        field("Text", _Value);
        field("FontSize", FontSize);
        field("MinFontSize", MinFontSize);
        field("Weight", Weight);
        field("Alignment", Alignment);
        field("LineSpacing", LineSpacing);
        field("FitHeight", FitHeight);
        field("ShadowColor", ShadowColor);
        field("ShadowOffset", ShadowOffset);
    }

    float FontSize = 24;
    float MinFontSize = 12;
    FontWeight Weight = FontWeight::Bold;
    Vector2 Alignment{0.5f};  ///< (0, 1) is top left.
    float LineSpacing = 1;
    bool FitHeight = false;  ///< The object's rectangle is as high as the text.
    Color ShadowColor = Color::Clear();
    Vector2 ShadowOffset{0, -2};

private:
    struct Line {
        size_t Begin = 0, End = 0;
        float Width = 0;  ///< In font sizes.
    };
    /// What an arrangement depends on, beside the text.
    struct Frame {
        Vector2 Size;
        float FontSize = 0;
        FontWeight Weight = FontWeight::Bold;

        bool operator==(const Frame&) const = default;
    };
    struct Arrangement {
        Frame MadeFor;
        std::vector<Line> Lines;
        float FontSize = 0;
        bool IsCut = false;
    };

    const Arrangement& Arrange(Vector2 size) const;
    /// False when a word had to be broken.
    bool Wrap(float width, std::vector<Line>& lines) const;
    float HeightOf(size_t lineCount, float fontSize) const;
    void MakeRoomForEllipsis(Line& line, float width) const;
    void PaintLines(Painter& painter, const Rect& rect, float scale, Color color) const;

    std::string _Value;
    mutable Arrangement _Arrangement;
    mutable Arrangement _Unbounded;  ///< For PreferredHeight.
};

}  // namespace UI
