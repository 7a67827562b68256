/*
 * Builds a harbour from its plan and the docks below it. Loading checks the references and the
 * dock positions first, because creation relies on them without testing again. OnCreate then
 * derives one CoastShape and uses it for both the collision regions and the visible meshes, so the
 * two follow the same coastline. The regions go under the land object, the water mesh into an
 * existing renderer, and ground and scenery into new child objects.
 */
#include "game/levels/Coast.h"

#include "engine/records/RecordNode.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "foundation/helpers/PlaneExtensions.h"
#include "game/geometry/Region2D.h"
#include "game/levels/CoastPicture.h"
#include "game/objects/Cannon.h"
#include "game/objects/Dock.h"
#include "game/objects/Land.h"

namespace {

using Vector3Extension::ToXZ;

std::vector<Berth> BerthsBelow(const GameObject& harbour) {
    std::vector<Berth> berths;
    for (const Dock* dock : harbour.GetComponentsInChildren<Dock>()) {
        // Dropping the height shortens the right axis of a tilted dock, so it is normalized
        // afterwards; the offsets in FootprintsBelow count on unit length.
        berths.push_back({ToXZ(dock->Object().Position()), Normalized(ToXZ(dock->Object().Right()))});
    }
    return berths;
}

std::vector<Footprint> FootprintsBelow(const GameObject& harbour) {
    std::vector<Footprint> footprints;
    // A dock takes up ground on both sides of its head: with the head at (100, 0) and outward (1,
    // 0), the entries are {(96, 0), 13} and {(110, 0), 12}.
    for (const Berth& berth : BerthsBelow(harbour)) {
        footprints.push_back({berth.Head - berth.Outward * 4.0f, 13});
        footprints.push_back({berth.Head + berth.Outward * 10.0f, 12});
    }
    for (const Cannon* cannon : harbour.GetComponentsInChildren<Cannon>()) {
        footprints.push_back({ToXZ(cannon->Object().Position()), 9});
    }
    return footprints;
}

void AddModel(std::string name, Mesh mesh, bool castsShadows, GameObject& parent) {
    // Built a corner at a time, the mesh may have room for nearly as much again, kept for as long as the harbour.
    mesh.Vertices.shrink_to_fit();
    mesh.Indices.shrink_to_fit();
    MeshRenderer& renderer = GameObject::Create(std::move(name), &parent).AddComponent<MeshRenderer>();
    renderer.Model = std::make_shared<Mesh>(std::move(mesh));
    renderer.CastShadows = castsShadows;
    renderer.Static = true;
}

}  // namespace

void Coast::OnAfterDeserialize() {
    if (!_Land || !_Water) throw RecordError("a coast needs its Land and its Water");
    _Plan.OnAfterDeserialize();
    // Inactive docks are included, so one out of reach fails the load even while it is switched
    // off.
    for (const Dock* dock : Object().GetComponentsInChildren<Dock>(Inactive::Include)) {
        if (!CoastPlan::IsInReach(dock->PlanePosition())) {
            throw RecordError("a dock must lie within 5000 units of the middle");
        }
    }
}

void Coast::OnCreate() {
    const CoastShape shape(_Plan, BerthsBelow(Object()));
    AddCollisionRegions(shape);
    AddPicture(shape);
}

void Coast::AddCollisionRegions(const CoastShape& shape) const {
    for (const Contour& barrier : shape.Barriers()) {
        GameObject& object = GameObject::Create("Barrier", &_Land->Object());
        // Region2D passes its corners through the object's transform, so the object is put at zero
        // to leave them unshifted. Doing it before SetRegionVerts means the outline is worked out
        // for the final position.
        object.SetPosition({});
        std::vector<Vector3> corners;
        for (const Vector2& point : barrier) corners.emplace_back(point.x, Region2D::HeightPlane, point.y);
        Region2D& region = object.AddComponent<Region2D>();
        region.SetRegionVerts(std::move(corners));
        _Land->CollisionRegions.emplace_back(&region);
    }
}

void Coast::AddPicture(const CoastShape& shape) const {
    const CoastPicture picture(_Plan, shape);
    _Water->Model = std::make_shared<Mesh>(picture.Water());
    AddModel("Ground", picture.Ground(), false, Object());
    AddModel("Scenery", picture.Scenery(FootprintsBelow(Object())), true, Object());
}
