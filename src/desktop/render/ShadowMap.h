#pragma once

#include "desktop/render/Gl.h"

class MeshList;

/// For each place on the water, the height of the topmost thing between it and the sun.
class ShadowMap {
public:
    ShadowMap(Gl::Unit unit, PixelSize size);

    void Draw(const MeshList& casters, const Gl::Program& program) const;
    /// Leaves everything in the sun.
    void Clear() const { _Target.Clear(GL_DEPTH_BUFFER_BIT); }
    /// Leaves everything in shadow.
    void Darken() const;

private:
    Gl::Target _Target;
};
