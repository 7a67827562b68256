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
    }

    Asset<Mesh> Model;
    Material Surface;
    bool CastShadows = true;
};
