#pragma once

#include "engine/render/Animation.h"
#include "engine/scene/BoxCollider.h"

/// The alert at the harbour's edge where a boat or pirate is about to enter. Its right axis points out to sea.
class SpawnWarning : public Component {
public:
    /// `across` is the forward axis of the object that is coming.
    void Show(Vector3 edge, Vector3 across, float lifetime);
    /// Hides the alert once its time is up.
    void Simulate(float deltaTime);
    void Hide();

    void Fields(auto& field) {
        field("Collider", Collider);
        field("Animation", Animation);
    }

    Ref<BoxCollider> Collider;
    Ref<::Animation> Animation;
    float Lifetime = 0;  ///< Seconds left.
};
