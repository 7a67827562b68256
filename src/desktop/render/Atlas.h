#pragma once

#include <optional>
#include <vector>

#include "desktop/render/Gl.h"
#include "engine/math/Shapes.h"

class Texture;

/// One texture that holds many small pictures, in rows. Their colours are premultiplied by alpha, and their edges
/// repeated, so that filtering neither darkens them nor brings in a neighbour.
class Atlas {
public:
    /// The longest side of a picture that it takes.
    static constexpr int MaxSide = 2040;

    Atlas() { Clear(); }

    /// Where the picture now lies, in texture coordinates; none when there is no room left.
    std::optional<Rect> Add(const Texture& picture);
    /// A place that is plain white.
    Rect White() const { return _White; }

    void Clear();
    /// Clears it and makes it larger; false when it is as large as it gets.
    bool Grow();

private:
    struct Row {
        int Bottom, Height;
        int Width = 0;  ///< Taken so far.
    };

    std::optional<PixelSize> Reserve(PixelSize size);

    PixelSize _Size{1024, 1024};
    std::optional<Gl::Texture> _Texture;
    std::vector<Row> _Rows;
    Rect _White;
};
