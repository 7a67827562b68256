/*
 * Takes a snapshot of the running program as plain values and writes it as JSON. Observe always
 * records the frame, the screen and the pressable buttons, and adds the harbour when it is given a
 * simulation. The Describe overloads turn game objects into records, and DescribeAll applies the
 * fitting one to a whole list. Places pass through PixelOf, so they depend on the main camera and
 * the screen's size at that moment.
 */
#include "drive/DriveState.h"

#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/records/RecordJson.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "engine/ui/TouchRouter.h"
#include "game/objects/Boat.h"
#include "game/objects/Cannon.h"
#include "game/objects/Cyclone.h"
#include "game/sim/GameSimMode.h"

namespace {

DriveState::Place PlaceOf(Vector3 worldPoint) {
    // Rounded to a tenth of a pixel: 123.456 becomes 1235 / 10, or 123.5.
    const Vector2 pixel = PixelOf(worldPoint);
    return {std::round(pixel.x * 10) / 10, std::round(pixel.y * 10) / 10};
}

// Serves pirates, cannons and cyclones, which have no overload of their own and are described by
// their place alone.
DriveState::Place Describe(const SceneObject& object) { return PlaceOf(object.Position()); }

DriveState::Dock Describe(const Dock& dock) { return {PlaceOf(dock.DockEntry()), dock.CargoTypes, dock.IsOccupied}; }

DriveState::Boat Describe(const Boat& boat) {
    DriveState::Boat seen{PlaceOf(boat.Position())};
    seen.Type = boat.Type;
    for (const Cargo* item : boat.Cargo()) seen.Cargo.push_back(item->Type);
    seen.Spawning = boat.IsSpawning();
    seen.Docked = boat.IsDocked();
    seen.Ready = boat.IsDocked() && boat.IsDockFinishedUnloading();
    seen.PathPoints = static_cast<int>(boat.PathAhead().size());
    seen.ToDock = boat.DoesPathEndAtDock();
    return seen;
}

template <class Object>
auto DescribeAll(const std::vector<Object*>& objects) {
    // The expression inside decltype is not evaluated, so an empty list is no problem.
    std::vector<decltype(Describe(*objects[0]))> seen;
    seen.reserve(objects.size());
    for (const Object* object : objects) seen.push_back(Describe(*object));
    return seen;
}

void ObserveHarbour(const GameSimMode& sim, DriveState& state) {
    state.State = sim.StateName();
    state.Level = sim.LevelID();
    state.Score = sim.GetScore();
    state.HighScore = sim.GetHighScore();
    state.Paused = sim.IsPaused();
    state.Boats = DescribeAll(sim.Boats());
    state.Docks = DescribeAll(sim.Docks());
    state.Pirates = DescribeAll(sim.Pirates());
    state.Cannons = DescribeAll(sim.Cannons());
    state.Cyclones = DescribeAll(sim.Cyclones());
}

}  // namespace

DriveState DriveState::Observe(const GameSimMode* sim, std::string_view screen) {
    DriveState state{.Frame = Time::FrameCount(), .Screen = std::string(screen)};
    for (const UI::Button* button : UI::PressableButtons()) state.Buttons.push_back(button->Object().Name());
    // Without a simulation the harbour's fields keep their defaults, such as level -1 and empty
    // lists.
    if (sim) ObserveHarbour(*sim, state);
    return state;
}

std::string DriveState::ToJson() const { return RecordJson::Write(*this); }

// It is its own inverse: on a screen 960 high, y = 100 becomes 860, and 860 becomes 100 again.
Vector2 FlipVertically(Vector2 point) { return {point.x, Device::Current().Screen.Size().y - point.y}; }

Vector2 PixelOf(Vector3 worldPoint) { return FlipVertically(Camera::Main()->WorldToScreenPoint(worldPoint)); }
