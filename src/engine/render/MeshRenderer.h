#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/ListedComponent.h"

/// Draws a mesh at its object's place.
class MeshRenderer : public ListedComponent<MeshRenderer> {
public:
    void Fields(auto& field) {
        field("Mesh", Model);
        field("Material", Surface);
        field("CastShadows", CastShadows);
        field("Static", Static);
    }

    Asset<Mesh> Model;
    Material Surface;
    bool CastShadows = true;
    /// It is expected to stay as it is, so the renderer may keep its picture. A change still shows, but is slow.
    bool Static = false;
};
