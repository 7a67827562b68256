/*
 * Turns each active line into triangles that face the camera and draws them all together.
 * FindKnots thins a line's points into _Knots, which AddBand reads once for the line and once
 * more, wider, for its outline. Each stretch becomes a quad, with fans at the ends and at sharp
 * joins. _Knots holds one line at a time, so its bands must be added before the next line's knots
 * are found.
 */
#include "desktop/render/LinePass.h"

#include "desktop/render/View.h"
#include "engine/render/LineRenderer.h"

namespace {

constexpr float HalfTurn = std::numbers::pi_v<float>;
/// A join that turns by less is mitred, which takes no triangles of its own; fans advance by as much.
constexpr float GentleTurn = HalfTurn / 5;
/// How far, in pixels, leaving out points may move a line.
constexpr float Tolerance = 0.2f;
/// A distance that the depth buffer is sure to tell.
constexpr float Clearance = 0.03f;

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
    const auto styleOf = [&view](float radius, int rank, Color start, Color end) {
        return Style{view.Right * radius, view.LevelUp() * radius, view.Forward * (-Clearance * float(rank)), start,
                     end};
    };
    _Triangles.Clear();
    int count = 0;
    for (const LineRenderer* line : LineRenderer::Active()) {
        FindKnots(*line, view);
        if (_Knots.empty()) continue;
        // Lines lie over all outlines, and over their neighbours in the list.
        AddBand(styleOf(line->Width / 2, 2 + count++ % 16, line->StartColor, line->EndColor));
        if (line->OutlineWidth <= 0 || line->OutlineColor.A <= 0) continue;
        AddBand(styleOf(line->Width / 2 + line->OutlineWidth, 1, line->OutlineColor, line->OutlineColor));
    }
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

        // The heading is kept while points are dropped, so a slow curve adds up against it. With
        // steps of 10 pixels that bend by 1 degree each, the second step strays by 0.17 pixels and
        // is merged, while the third reaches 0.52, beyond the limit of 0.4, and starts a new
        // stretch. A line that doubles back fails the test of `step` against `heading`.
        const bool goesStraightOn = _Knots.size() >= 2 && Dot(step, heading) > 0 &&
                                    std::abs(Dot(point - _Knots.end()[-2].OnScreen, LeftOf(heading))) < 2 * tolerance;
        if (goesStraightOn) {
            _Knots.pop_back();
        } else {
            heading = Normalized(step);
        }
        // The way through a point that was merged away still counts, so colours advance by the
        // distance travelled.
        length += Magnitude(step);
        _Knots.push_back({position, point, length});
    }
    if (_Knots.size() < 2) _Knots.clear();
    for (Knot& knot : _Knots) knot.Along /= length;
}

void LinePass::AddBand(const Style& style) {
    const auto sideAfter = [this](size_t i) { return LeftOf(Normalized(_Knots[i + 1].OnScreen - _Knots[i].OnScreen)); };

    Vector2 startSide = sideAfter(0);
    AddFan(_Knots.front(), startSide, HalfTurn, style);
    for (size_t i = 0; i + 1 < _Knots.size(); ++i) {
        const Knot &start = _Knots[i], &end = _Knots[i + 1];
        Vector2 endSide = sideAfter(i);
        Vector2 nextSide = i + 2 < _Knots.size() ? sideAfter(i + 1) : endSide;
        const float turn = std::atan2(Dot(LeftOf(endSide), nextSide), Dot(endSide, nextSide));
        if (std::abs(turn) < GentleTurn) {
            // The shared side is lengthened to 1 / cos(turn / 2), which keeps the band's width
            // through the bend; just under the limit of 36 degrees that is about 1.05.
            endSide = nextSide = (endSide + nextSide) / (1 + Dot(endSide, nextSide));
        } else {
            // The gap opens on the outside of the bend, which is the right-hand side for a left
            // turn, where `turn` is positive.
            AddFan(end, turn > 0 ? -endSide : endSide, turn, style);
        }
        _Triangles.AddQuad(CornerAt(start, startSide, style), CornerAt(start, -startSide, style),
                           CornerAt(end, -endSide, style), CornerAt(end, endSide, style));
        startSide = nextSide;
    }
    AddFan(_Knots.back(), -startSide, HalfTurn, style);
}

void LinePass::AddFan(const Knot& knot, Vector2 from, float radians, const Style& style) {
    // A quarter turn is 2.5 gentle ones and so takes three triangles of 30 degrees.
    const float steps = std::ceil(std::abs(radians) / GentleTurn);
    const Corner centre = CornerAt(knot, {}, style);
    Corner last = CornerAt(knot, from, style);
    for (int step = 1; static_cast<float>(step) <= steps; ++step) {
        const Corner next = CornerAt(knot, Turned(from, radians * static_cast<float>(step) / steps), style);
        _Triangles.AddTriangle(centre, last, next);
        last = next;
    }
}

LinePass::Corner LinePass::CornerAt(const Knot& knot, Vector2 offset, const Style& style) {
    return {knot.Position + style.Right * offset.x + style.Up * offset.y + style.Lift,
            Gl::Premultiplied(Lerp(style.StartColor, style.EndColor, knot.Along))};
}
