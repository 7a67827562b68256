#pragma once

#include <string_view>

#include "engine/render/MeshRenderer.h"

/// One item on a boat's deck, worth one point at a dock that takes its type.
class Cargo : public Component {
public:
    /// Gives the item its type, and tints the named colour of its material.
    static void Initialize(Cargo& cargo, int type, std::string_view colorMaterialName, Color color);

    void Fields(auto& field) {
        field("Type", Type);
        field("TimeToUnload", TimeToUnload);
        field("Renderer", Renderer);
    }

    int Type = 0;            ///< An index into GameSettings::CargoColors.
    float TimeToUnload = 2;  ///< Seconds.
    Ref<MeshRenderer> Renderer;
};
