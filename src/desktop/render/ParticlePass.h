#pragma once

#include <vector>

#include "desktop/render/Gl.h"
#include "engine/render/ParticleSystem.h"

struct View;

/// Draws the active particle systems: one call for those that lie flat, and one for those that face the camera.
class ParticlePass {
public:
    ParticlePass();

    void DrawFlat() { Draw(true, Axis::Right, Axis::Forward); }
    void DrawFacing(const View& view);

private:
    struct Corner {
        Vector3 Position;
        Color Tint;
        Vector2 Offset;  ///< From the particle's middle, in radii.
        float Shape;
    };

    void Draw(bool flat, Vector3 right, Vector3 up);

    Gl::Program _Program;
    Gl::TriangleStream<Corner> _Triangles{3, 4, 3};
    std::vector<Particle> _Particles;
};
