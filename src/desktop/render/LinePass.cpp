#include "desktop/render/LinePass.h"

#include "desktop/render/View.h"
#include "engine/render/LineRenderer.h"

namespace {

constexpr float HalfTurn = std::numbers::pi_v<float>;
/// A join that turns by less is mitred, which takes no triangles of its own; fans advance by as much.
constexpr float GentleTurn = HalfTurn / 5;
/// How far, in pixels, leaving out points may move a line.
constexpr float Tolerance = 0.2f;

constexpr std::string_view VertexSource = R"(
    layout(location = 0) in vec3 aPosition;
    layout(location = 1) in vec4 aColor;
    out vec4 vColor;

    void main() {
        vColor = aColor;
        gl_Position = uWorldToClip * vec4(aPosition, 1.0);
    }
)";

constexpr std::string_view FragmentSource = R"(
    in vec4 vColor;
    out vec4 oColor;

    void main() { oColor = vColor; }
)";

Vector2 LeftOf(Vector2 direction) { return {-direction.y, direction.x}; }

Vector2 Turned(Vector2 vector, float radians) {
    return vector * std::cos(radians) + LeftOf(vector) * std::sin(radians);
}

Vector2 OnScreen(Vector3 point, const View& view) { return {Dot(point, view.Right), Dot(point, view.Up)}; }

}  // namespace

LinePass::LinePass() : _Program({ViewUniforms::Declaration, VertexSource}, {FragmentSource}) {}

void LinePass::Draw(const View& view) {
    // The first triangle to reach a pixel keeps it, so all cores go before all outlines, and later lines before
    // earlier.
    _Triangles.Clear();
    const auto lines = LineRenderer::Active();
    for (const bool isOutline : {false, true}) {
        for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
            const LineRenderer& line = **it;
            const Style style = isOutline
                                    ? Style{line.Width / 2 + line.OutlineWidth, line.OutlineColor, line.OutlineColor}
                                    : Style{line.Width / 2, line.StartColor, line.EndColor};
            const bool isClear = style.StartColor.A <= 0 && style.EndColor.A <= 0;
            if (isClear || (isOutline && line.OutlineWidth <= 0)) continue;
            FindKnots(line, view);
            AddBand(style, view);
        }
    }

    const Gl::Enabled stencil(GL_STENCIL_TEST);
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    _Triangles.Draw(_Program);
}

void LinePass::FindKnots(const LineRenderer& line, const View& view) {
    const float tolerance = Tolerance * view.UnitsPerPixel;
    _Knots.clear();
    Vector2 heading;  // In which the last stretch set out.
    float length = 0;
    for (const Vector3& position : line.Positions) {
        if (!IsFinite(position)) continue;
        const Vector2 point = OnScreen(position, view);
        const Vector2 step = _Knots.empty() ? Vector2() : point - _Knots.back().OnScreen;
        if (!_Knots.empty() && Magnitude(step) < tolerance) continue;

        const bool goesStraightOn = _Knots.size() >= 2 && Dot(step, heading) > 0 &&
                                    std::abs(Dot(point - _Knots.end()[-2].OnScreen, LeftOf(heading))) < 2 * tolerance;
        if (goesStraightOn) {
            _Knots.pop_back();
        } else {
            heading = Normalized(step);
        }
        length += Magnitude(step);
        _Knots.push_back({position, point, length});
    }
    if (_Knots.size() < 2) _Knots.clear();
    for (Knot& knot : _Knots) knot.Along /= length;
}

void LinePass::AddBand(const Style& style, const View& view) {
    if (_Knots.empty()) return;
    const auto sideAfter = [this](size_t i) { return LeftOf(Normalized(_Knots[i + 1].OnScreen - _Knots[i].OnScreen)); };

    Vector2 startSide = sideAfter(0);
    AddFan(_Knots.front(), startSide, HalfTurn, style, view);
    for (size_t i = 0; i + 1 < _Knots.size(); ++i) {
        const Knot &start = _Knots[i], &end = _Knots[i + 1];
        Vector2 endSide = sideAfter(i);
        Vector2 nextSide = i + 2 < _Knots.size() ? sideAfter(i + 1) : endSide;
        const float turn = std::atan2(Dot(LeftOf(endSide), nextSide), Dot(endSide, nextSide));
        if (std::abs(turn) < GentleTurn) {
            endSide = nextSide = (endSide + nextSide) / (1 + Dot(endSide, nextSide));
        } else {
            AddFan(end, turn > 0 ? -endSide : endSide, turn, style, view);
        }
        _Triangles.AddQuad(CornerAt(start, startSide, style, view), CornerAt(start, -startSide, style, view),
                           CornerAt(end, -endSide, style, view), CornerAt(end, endSide, style, view));
        startSide = nextSide;
    }
    AddFan(_Knots.back(), -startSide, HalfTurn, style, view);
}

void LinePass::AddFan(const Knot& knot, Vector2 from, float radians, const Style& style, const View& view) {
    const float steps = std::ceil(std::abs(radians) / GentleTurn);
    const Corner centre = CornerAt(knot, {}, style, view);
    Corner last = CornerAt(knot, from, style, view);
    for (int step = 1; static_cast<float>(step) <= steps; ++step) {
        const Corner next = CornerAt(knot, Turned(from, radians * static_cast<float>(step) / steps), style, view);
        _Triangles.AddTriangle(centre, last, next);
        last = next;
    }
}

LinePass::Corner LinePass::CornerAt(const Knot& knot, Vector2 offset, const Style& style, const View& view) {
    // Facing a tilted camera, the band's near edge would dip under the water, so all of it comes that much closer.
    const Vector3 toCamera = Cross(view.Up, view.Right);
    return {knot.Position + (view.Right * offset.x + view.Up * offset.y + toCamera) * style.Radius,
            Gl::Premultiplied(Lerp(style.StartColor, style.EndColor, knot.Along))};
}
