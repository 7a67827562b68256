/*
 * Keeps a dock's state and answers which cargo it takes. Initialize checks the entry and resets
 * the flags that boats and monsters set during play.
 */
#include "game/objects/Dock.h"

#include "foundation/log/PelmorAssert.h"
#include "game/settings/GameSettings.h"

void Dock::Initialize() {
    PelmorAssert::Code(_DockEntry != nullptr, "DockEntry must be set!");
    Reset();
}

void Dock::Reset() {
    SceneObject::Reset();
    IsOccupied = false;
    IsBlocked = false;
}

void Dock::Paint(const GameSettings& settings) {
    // Without types, back() and the modulo below would be undefined.
    if (CargoTypes.empty()) return;
    const auto paint = [](MeshRenderer* renderer, Color color) {
        if (renderer) renderer->Surface.SetColor(GameSettings::CargoColorMaterialName, color);
    };
    // Compares counts alone, so it relies on CargoTypes having no duplicates.
    const bool takesEverything = CargoTypes.size() == settings.CargoColors.size();
    paint(Renderer, takesEverything ? settings.AnyCargoColor : settings.CargoColors.at(CargoTypes.back()));
    for (size_t i = 0; i < CargoRenderers.size(); ++i) {
        // Types 2 and 5 on three renderers show 2, 5, 2.
        paint(CargoRenderers[i], settings.CargoColors.at(CargoTypes[i % CargoTypes.size()]));
    }
}

bool Dock::DoesUnloadCargoType(int cargoType) const {
    return std::ranges::find(CargoTypes, cargoType) != CargoTypes.end();
}

Vector3 Dock::DockEntry() const { return _DockEntry ? _DockEntry->Position() : Position(); }
