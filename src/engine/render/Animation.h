#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/math/Math.h"
#include "engine/resources/Resource.h"
#include "engine/scene/Component.h"

/// The local position, Euler angles or scale of an object.
enum class AnimatedProperty { Position, Rotation, Scale };
ENUM_NAMES(AnimatedProperty, Position, Rotation, Scale)

/// Keyframes for the objects below an Animation: a .clip.json file.
class AnimationClip : public Resource {
public:
    struct Key {
        float Time = 0;
        Vector3 Value;

        void Fields(auto& field) {
            field("Time", Time);
            field("Value", Value);
        }
    };

    struct Track {
        Vector3 ValueAt(float time) const;

        void Fields(auto& field) {
            field("Target", Target);
            field("Property", Property);
            field("Smooth", Smooth);
            field("Keys", Keys);
        }

        std::string Target = ".";  ///< A path from the animation's object.
        AnimatedProperty Property = AnimatedProperty::Position;
        bool Smooth = false;  ///< Eases in and out of every key.
        std::vector<Key> Keys;
    };

    void Fields(auto& field) {
        field("Loop", Loop);
        field("Tracks", Tracks);
    }
    /// Checks that every track has keys, in order of time, and takes the length from them.
    void OnAfterDeserialize();

    bool Loop = false;
    std::vector<Track> Tracks;
    float Length = 0;
};

/// Plays one of its clips at a time. A clip that doesn't loop ends on its last keys.
class Animation : public Component {
public:
    /// Starts the first clip from its beginning, which takes effect at once. False when there is no such clip.
    bool Play();
    bool Play(std::string_view clipName);
    void Stop() { _Playing = nullptr; }
    bool IsPlaying() const { return _Playing != nullptr; }

    void Fields(auto& field) {
        field("Clips", Clips);
        field("PlayOnEnable", PlayOnEnable);
    }

    std::vector<Asset<AnimationClip>> Clips;
    bool PlayOnEnable = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnUpdate() override;

    bool Start(const Asset<AnimationClip>& clip);
    void Apply() const;

    Asset<AnimationClip> _Playing;
    std::vector<Ref<GameObject>> _Targets;  ///< One for each track of that clip.
    float _Time = 0;
};
