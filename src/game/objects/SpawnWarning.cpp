/*
 * Shows the alert for a given time: Show places it and sets Lifetime, and Simulate counts that
 * down until Hide switches the object off.
 */
#include "game/objects/SpawnWarning.h"

#include "engine/scene/GameObject.h"

void SpawnWarning::Show(Vector3 edge, Vector3 across, float lifetime) {
    // Replaces the edge's own height, so alerts all stand level.
    constexpr float height = 2;
    Object().SetPosition({edge.x, height, edge.z});
    Object().SetRotation(LookRotation(-across));
    Object().SetActive(true);
    Lifetime = lifetime;
    if (Animation) Animation->Play();
}

void SpawnWarning::Simulate(float deltaTime) {
    if (!Object().ActiveSelf()) return;
    Lifetime -= deltaTime;
    if (Lifetime <= 0) Hide();
}

void SpawnWarning::Hide() {
    if (Animation) Animation->Stop();
    Object().SetActive(false);
}
