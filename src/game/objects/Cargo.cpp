/*
 * Gives cargo its type and tints its renderer, if it has one.
 */
#include "game/objects/Cargo.h"

void Cargo::Initialize(Cargo& cargo, int type, std::string_view colorMaterialName, Color color) {
    cargo.Type = type;
    if (cargo.Renderer) cargo.Renderer->Surface.SetColor(colorMaterialName, color);
}
