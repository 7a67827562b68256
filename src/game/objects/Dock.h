#pragma once

#include <vector>

#include "game/objects/SceneObject.h"

/// A berth that takes some kinds of cargo. Its right axis points out to open water.
class Dock : public SceneObject {
public:
    void Initialize();
    void Reset() override;
    /// Colours the dock by the cargo that it takes. Every one of its types must have a colour.
    void Paint(const GameSettings& settings);

    bool DoesUnloadCargoType(int cargoType) const;
    /// Where routes into the dock are aimed.
    Vector3 DockEntry() const;

    void Fields(auto& field) {
        SceneObject::Fields(field);
        field("CargoTypes", CargoTypes);
        field("UnloadSpeedUpFactor", UnloadSpeedUpFactor);
        field("Renderer", Renderer);
        field("CargoRenderers", CargoRenderers);
        field("_DockEntry", _DockEntry);
    }

    std::vector<int> CargoTypes;
    bool IsOccupied = false;
    bool IsBlocked = false;  ///< By a sea monster; unloading waits.
    float UnloadSpeedUpFactor = 1;
    Ref<MeshRenderer> Renderer;
    std::vector<Ref<MeshRenderer>> CargoRenderers;  ///< They show the types that it takes, in turn.

private:
    Ref<GameObject> _DockEntry;
};
