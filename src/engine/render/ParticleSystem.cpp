/*
 * Records when, where and with which seed each particle is born, and works out the rest on demand.
 * Begin sets the clock, OnUpdate calls Emit for the births that are due, and Collect passes those
 * young enough to Evaluate. The same seed gives the same rolls at each call, so a particle keeps
 * its path from frame to frame.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace {

constexpr float MaxParticles = 1024;

/// Numbers from 0 to 1 that depend on nothing but the seed, so that a particle needs to store no more than that.
class Dice {
public:
    explicit Dice(uint32_t seed) : _State(seed * 0x2545F4914F6CDD1DULL) {}

    float Roll() {
        _State = (_State ^ (_State >> 29)) * 6364136223846793005ULL + 1442695040888963407ULL;
        // Keeps the top 24 bits, which a float holds exactly, so the result stays below 1.
        return static_cast<float>(_State >> 40) * 0x1p-24f;
    }
    float RollSigned() { return Roll() * 2 - 1; }

private:
    uint64_t _State;
};

}  // namespace

void ParticleSystem::Play() {
    // While disabled, this only sets the flag, and OnEnable begins later.
    if (!std::exchange(_IsPlaying, true) && IsActiveAndEnabled()) Begin();
}

void ParticleSystem::Clear() {
    _Births.clear();
    _Emitted = 0;
}

void ParticleSystem::OnCreate() {
    const float living = std::max(Rate * Lifetime, 0.0f) + static_cast<float>(std::max(Burst, 0));
    // Rate 10 and Lifetime 1 without a burst give 12. The added 2 also keeps the ring from having
    // no slots.
    _Capacity = static_cast<size_t>(std::min(living + 2, MaxParticles));
    _Births.reserve(_Capacity);
}

void ParticleSystem::OnEnable() {
    ListedComponent::OnEnable();
    _IsPlaying |= PlayOnEnable;
    if (_IsPlaying) Begin();
}

void ParticleSystem::OnDisable() {
    ListedComponent::OnDisable();
    Stop();
    Clear();
}

void ParticleSystem::Begin() {
    _StartTime = _NextBirthTime = Time::Now();
    _IsBurstDue = true;
}

// Births wait for the update, by when whoever switched the object on has also put it in its place.
void ParticleSystem::OnUpdate() {
    if (!_IsPlaying) return;
    const double now = Time::Now();
    if (std::exchange(_IsBurstDue, false)) {
        for (int i = 0; i < std::min(Burst, static_cast<int>(_Capacity)); ++i) Emit(now);
    }
    // Each birth gets its due time rather than the frame's, which spaces them evenly at any frame
    // rate. One update sends at most _Capacity of these, which bounds the work after a long pause.
    for (size_t i = 0; Rate > 0 && _NextBirthTime <= now && i < _Capacity; ++i) {
        Emit(_NextBirthTime);
        _NextBirthTime += 1.0 / Rate;
    }
    if (Duration > 0 && now >= _StartTime + Duration) Stop();
}

void ParticleSystem::Emit(double time) {
    const uint32_t seed = _Emitted + static_cast<uint32_t>(Time::FrameCount()) * 1031;
    const Birth birth{time, seed, _Emitted % 2 == 0 ? 1.0f : -1.0f, Object().Position(), Object().Rotation()};
    if (_Births.size() < _Capacity) {
        _Births.push_back(birth);
    } else {
        _Births[_Emitted % _Capacity] = birth;
    }
    ++_Emitted;
}

void ParticleSystem::Collect(std::vector<Particle>& particles) const {
    for (size_t i = 0; i < _Births.size(); ++i) {
        // Goes in order of emission. Until the ring is full, its size equals _Emitted and the
        // start is 0; from then on it is the slot that Emit overwrites next.
        const Birth& birth = _Births[(_Emitted + i) % _Births.size()];
        const auto age = static_cast<float>(Time::Now() - birth.Time);
        if (age < Lifetime) particles.push_back(Evaluate(birth, age));
    }
}

Particle ParticleSystem::Evaluate(const Birth& birth, float age) const {
    Dice dice(birth.Seed);
    const Vector3 outwards = AngleAxis(dice.Roll() * 360 + Orbit * age, Axis::Up) * Axis::Right;
    // The square root spreads the starts evenly over the disc: a quarter of them lie within half
    // the radius.
    const float distance = Radius * std::sqrt(dice.Roll()) + RadialSpeed * age;
    const Vector3 scatter{dice.RollSigned(), dice.RollSigned(), dice.RollSigned()};
    const Vector3 offset = outwards * distance + (Velocity + Scatter * scatter + Fork * birth.Side) * age;

    const float life = age / Lifetime;
    Particle particle{birth.Origin + birth.Rotation * offset, Lerp(StartSize, EndSize, life),
                      Lerp(StartColor, EndColor, life)};
    if (FollowsObject) {
        particle.Position = Object().TransformPoint(offset);
        particle.Size *= Object().Scale().x;
    }
    // Comes after the rotation, so particles fall along the world's y axis.
    particle.Position.y -= 0.5f * Gravity * age * age;
    return particle;
}
