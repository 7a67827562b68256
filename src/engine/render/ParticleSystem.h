#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/ListedComponent.h"

enum class ParticleShape { Disc, Soft, Ring };
ENUM_NAMES(ParticleShape, Disc, Soft, Ring)

/// A particle as it is drawn now, in the world.
struct Particle {
    Vector3 Position;
    float Size = 0;  ///< Its diameter.
    Color Tint;
};

/// Sends out small unlit shapes. Only their births are recorded, and where they are is worked out when they are drawn,
/// so they cost next to nothing without a display. They vanish when the system is disabled.
class ParticleSystem : public ListedComponent<ParticleSystem> {
public:
    /// Does nothing while it is playing.
    void Play();
    /// Sends out no more; those that live, live on.
    void Stop() { _IsPlaying = false; }
    void Clear();
    bool IsPlaying() const { return _IsPlaying; }

    /// Appends the living particles.
    void Collect(std::vector<Particle>& particles) const;

    void Fields(auto& field) {
        field("PlayOnEnable", PlayOnEnable);
        field("Duration", Duration);
        field("Rate", Rate);
        field("Burst", Burst);
        field("Lifetime", Lifetime);
        field("Radius", Radius);
        field("Velocity", Velocity);
        field("Scatter", Scatter);
        field("Fork", Fork);
        field("RadialSpeed", RadialSpeed);
        field("Orbit", Orbit);
        field("Gravity", Gravity);
        field("StartSize", StartSize);
        field("EndSize", EndSize);
        field("StartColor", StartColor);
        field("EndColor", EndColor);
        field("Shape", Shape);
        field("Flat", Flat);
        field("FollowsObject", FollowsObject);
    }

    bool PlayOnEnable = true;
    float Duration = 0;  ///< Seconds until it stops by itself; 0 for never.
    float Rate = 10;     ///< Particles a second.
    int Burst = 0;       ///< Particles at once, when it starts to play.
    float Lifetime = 1;
    float Radius = 0;  ///< They start within this distance, on the object's level plane.
    Vector3 Velocity;  ///< In the object's space.
    Vector3 Scatter;   ///< Each gets up to this much more or less velocity.
    Vector3 Fork;      ///< Added to and taken from the velocity by turns, which gives two streams.
    float RadialSpeed = 0;
    float Orbit = 0;  ///< Degrees a second about the object's up axis.
    float Gravity = 0;
    float StartSize = 1;
    float EndSize = 1;
    Color StartColor = Color::White();
    Color EndColor{1, 1, 1, 0};
    ParticleShape Shape = ParticleShape::Disc;
    bool Flat = false;           ///< Lying on the water instead of facing the camera.
    bool FollowsObject = false;  ///< They move and scale with the object instead of staying where they were born.

private:
    struct Birth {
        double Time;
        uint32_t Seed;
        float Side;  ///< 1 or -1: its stream.
        Vector3 Origin;
        Quaternion Rotation;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void Begin();
    void Emit(double time);
    Particle Evaluate(const Birth& birth, float age) const;

    std::vector<Birth> _Births;  ///< A ring, once it is full.
    size_t _Capacity = 0;
    uint32_t _Emitted = 0;
    double _StartTime = 0;
    double _NextBirthTime = 0;
    bool _IsPlaying = false;
    bool _IsBurstDue = false;
};
