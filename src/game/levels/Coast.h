#pragma once

#include "engine/scene/Component.h"
#include "game/levels/CoastPlan.h"

class CoastShape;
class Land;
class MeshRenderer;

/// Turns a harbour's coast, written once in its scene, into the collision regions of the land and the picture of land
/// and water. It makes way for the docks and cannons among its object's children.
class Coast : public Component {
public:
    void Fields(auto& field) {
        field("Land", _Land);
        field("Water", _Water);
        _Plan.Fields(field);
    }
    void OnAfterDeserialize();

private:
    void OnCreate() override;

    void AddCollisionRegions(const CoastShape& shape) const;
    void AddPicture(const CoastShape& shape) const;

    Ref<Land> _Land;
    Ref<MeshRenderer> _Water;
    CoastPlan _Plan;
};
