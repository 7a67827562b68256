#pragma once

#include <fmt/core.h>

#include "engine/resources/ObjectTemplate.h"
#include "game/GameComponents.h"
#include "game/objects/Boat.h"
#include "game/settings/GameSettings.h"
#include "support/EngineTest.h"

/// World objects by themselves, with the default settings, on open water of 200 by 400 about the origin.
class ObjectTest : public EngineTest {
protected:
    static constexpr float Speed = 10;

    ObjectTest() { RegisterGameComponents(); }

    template <class T>
    static T& Make(std::string_view json) {
        return *ObjectTemplate("Test", json).Instantiate().GetComponent<T>();
    }

    /// 10 long and past its entry phase. Each item takes a second to unload.
    Boat& NewBoat(Vector3 position, Vector3 heading, std::array<int, 2> cargo = {0, 0}) {
        Boat& boat = Make<Boat>(R"({
            "Components": {"LineRenderer": {}, "Boat": {
                "_Cargo": ["A", "B"], "_ReadyFX": "Ready", "_Length": 10,
                "_DockEnterOffset": 5, "_DockedUnloadedOffset": 8, "_LeavingDockStartPathOffset": 12}},
            "Children": [{"Name": "A", "Components": {"Cargo": {"TimeToUnload": 1}}},
                         {"Name": "B", "Components": {"Cargo": {"TimeToUnload": 1}}}, {"Name": "Ready"}]})");
        const BoatSetting setting{.MaxSpeed = Speed};
        boat.Initialize(&setting, nullptr);
        boat.Spawn(position, Normalized(heading) * Speed);
        boat.SetIsSpawning(false);
        for (size_t i = 0; i < cargo.size(); ++i) boat.Cargo()[i]->Type = cargo[i];
        return boat;
    }

    /// At x = -80, facing +X, with its entry at x = -60.
    static Dock& NewDock(float z, int cargoType = 0) {
        Dock& dock = Make<Dock>(R"({"Components": {"Dock": {"_DockEntry": "Entry"}},
                                    "Children": [{"Name": "Entry", "Position": [20, 0, 0]}]})");
        dock.SetPosition({-80, 0, z});
        dock.CargoTypes = {cargoType};
        return dock;
    }

    static Pirate& NewPirate(Vector3 position, Vector3 heading) {
        Pirate& pirate = Make<Pirate>(R"({"Components": {"Pirate": {}, "Animation": {}}})");
        pirate.Initialize(Speed, 120, 15);
        pirate.Spawn(position, Normalized(heading) * Speed);
        return pirate;
    }

    void Step(SceneObject& object, float seconds = FrameTime) const {
        for (long i = std::lround(seconds / FrameTime); i > 0; --i) object.Simulate(FrameTime, World);
    }
    /// Answers the seconds that it took; a minute at most.
    float StepUntil(SceneObject& object, const auto& condition) const {
        int steps = 0;
        for (; !condition() && steps < 3600; ++steps) Step(object);
        EXPECT_TRUE(condition());
        return static_cast<float>(steps) * FrameTime;
    }

    static testing::AssertionResult IsNear(Vector3 actual, Vector3 expected, float tolerance = 0.01f) {
        if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
        return testing::AssertionFailure() << fmt::format("it is ({}, {}, {})", actual.x, actual.y, actual.z);
    }

    const Bounds World{{}, {100, 5, 200}};
    const Bounds TouchEdge{{}, {90, 5, 190}};
    GameSettings Settings;
};
