/*
 * Turns each particle into one triangle and lets the fragment shader cut the round shape out of
 * it. DrawFlat and DrawFacing both go through Draw, which refills the same buffers, so each call
 * collects, builds and draws its own systems before the next begins.
 */
#include "desktop/render/ParticlePass.h"

#include "desktop/render/View.h"

namespace {

constexpr std::string_view VertexSource = R"(
    layout(location = 0) in vec3 aPosition;
    layout(location = 1) in vec4 aColor;
    layout(location = 2) in vec3 aShape;
    flat out vec4 vColor;
    out vec3 vShape;

    void main() {
        vColor = aColor;
        vShape = aShape;
        gl_Position = uWorldToClip * vec4(aPosition, 1.0);
    }
)";

// `pixel` is about how far the offset changes from one pixel to the next, which makes the edge
// fade over one pixel. Shape 0 is a disc, 1 fades from the middle outwards, and anything higher is
// a ring from about 0.8 of the radius. The colour is premultiplied, so scaling all four channels
// fades it correctly.
constexpr std::string_view FragmentSource = R"(
    flat in vec4 vColor;
    in vec3 vShape;  // The offset from the middle, and the ParticleShape.
    out vec4 oColor;

    void main() {
        float radius = length(vShape.xy);
        float pixel = abs(dFdx(vShape.x)) + abs(dFdx(vShape.y));
        float disc = clamp((1.0 - radius) / pixel, 0.0, 1.0);
        float soft = smoothstep(0.0, 1.0, 1.0 - radius);
        float ring = disc * clamp((radius - 0.8) / pixel + 1.0, 0.0, 1.0);
        oColor = vColor * (vShape.z < 0.5 ? disc : vShape.z < 1.5 ? soft : ring);
    }
)";

}  // namespace

ParticlePass::ParticlePass() : _Program({ViewUniforms::Declaration, VertexSource}, {FragmentSource}) {}

void ParticlePass::DrawFacing(const View& view) { Draw(false, view.Right, view.Up); }

void ParticlePass::Draw(bool flat, Vector3 right, Vector3 up) {
    _Triangles.Clear();
    for (const ParticleSystem* system : ParticleSystem::Active()) {
        if (system->Flat != flat) continue;
        _Particles.clear();
        system->Collect(_Particles);
        for (const Particle& particle : _Particles) {
            // x and y are in radii and Size is a diameter: with a Size of 4, a y of -1 lies 2
            // units below the middle.
            const auto corner = [&](float x, float y) {
                return Corner{particle.Position + (right * x + up * y) * (particle.Size / 2),
                              Gl::Premultiplied(particle.Tint),
                              {x, y},
                              static_cast<float>(system->Shape)};
            };
            // One triangle round the circle is cheaper than the two of a square.
            constexpr float HalfSide = std::numbers::sqrt3_v<float>;
            // The sides all lie exactly 1 from the middle, so the unit circle just fits. The
            // corners beyond it come out clear.
            _Triangles.AddTriangle(corner(-HalfSide, -1), corner(HalfSide, -1), corner(0, 2));
        }
    }
    _Triangles.Draw(_Program);
}
