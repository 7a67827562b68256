#include "desktop/render/ShadowMap.h"

#include "desktop/render/MeshList.h"

ShadowMap::ShadowMap(Gl::Unit unit, PixelSize size) : _Target(size) {
    // Filtering the comparisons of four texels gives a hard shadow a smooth edge.
    _Target.AddDepth(unit, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

void ShadowMap::Draw(const MeshList& casters, const Gl::Program& program) const {
    Clear();
    const Gl::Enabled culling(GL_CULL_FACE);
    // Pushed back by its slope, a face that the sun only grazes doesn't shade itself in stripes.
    const Gl::Enabled offset(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 2);
    casters.DrawWith(program);
}

void ShadowMap::Darken() const {
    constexpr float Highest = 0;
    _Target.Bind();
    glClearBufferfv(GL_DEPTH, 0, &Highest);
}
