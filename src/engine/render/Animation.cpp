/*
 * Plays keyframe clips on the objects below a component. Start picks a clip and looks up one
 * target for each track, so _Targets[i] belongs to Tracks[i]; OnUpdate then advances the time, and
 * Apply writes each track's value to its target. ValueAt relies on OnAfterDeserialize having
 * refused tracks that are empty or out of order.
 */
#include "engine/render/Animation.h"

#include "engine/core/Time.h"
#include "engine/records/RecordNode.h"
#include "engine/scene/GameObject.h"

Vector3 AnimationClip::Track::ValueAt(float time) const {
    // Finds the first key later than the time. The key before it is not later, so the division
    // below can't be by zero, even when two keys share a time. With keys at 0 and 2, time 0.5
    // gives t = 0.25, or about 0.16 when smooth.
    const auto next = std::find_if(Keys.begin(), Keys.end(), [&](const Key& key) { return key.Time > time; });
    if (next == Keys.begin()) return Keys.front().Value;
    if (next == Keys.end()) return Keys.back().Value;
    const Key& last = *std::prev(next);
    const float t = (time - last.Time) / (next->Time - last.Time);
    return Lerp(last.Value, next->Value, Smooth ? t * t * (3 - 2 * t) : t);
}

void AnimationClip::OnAfterDeserialize() {
    const auto isEarlier = [](const Key& a, const Key& b) { return a.Time < b.Time; };
    for (size_t i = 0; i < Tracks.size(); ++i) {
        const std::vector<Key>& keys = Tracks[i].Keys;
        if (keys.empty() || !std::is_sorted(keys.begin(), keys.end(), isEarlier)) {
            throw RecordError("at Tracks[" + std::to_string(i) + "]: expected keys, in order of time");
        }
        Length = std::max(Length, keys.back().Time);
    }
}

bool Animation::Play() { return !Clips.empty() && Start(Clips.front()); }

bool Animation::Play(std::string_view clipName) {
    for (const Asset<AnimationClip>& clip : Clips) {
        if (clip && clip->NameView() == clipName) return Start(clip);
    }
    return false;
}

void Animation::OnCreate() {
    for (const Asset<AnimationClip>& clip : Clips) {
        if (clip) _Targets.reserve(clip->Tracks.size());
    }
}

void Animation::OnEnable() {
    if (PlayOnEnable) Play();
}

void Animation::OnUpdate() {
    if (!_Playing) return;
    _Time += Time::Delta();
    const bool isOver = _Time >= _Playing->Length;
    // A length of 0 would make fmod return NaN. With length 2, time 2.1 wraps to 0.1.
    if (isOver && _Playing->Loop) _Time = _Playing->Length > 0 ? std::fmod(_Time, _Playing->Length) : 0;
    Apply();
    // Comes after Apply, which needs _Playing and has just set the last keys.
    if (isOver && !_Playing->Loop) Stop();
}

bool Animation::Start(const Asset<AnimationClip>& clip) {
    if (!clip) return false;
    _Playing = clip;
    _Time = 0;
    _Targets.clear();
    for (const AnimationClip::Track& track : clip->Tracks) _Targets.emplace_back(Object().FindChild(track.Target));
    Apply();
    return true;
}

void Animation::Apply() const {
    for (size_t i = 0; i < _Targets.size(); ++i) {
        GameObject* target = _Targets[i];
        if (!target) continue;
        const AnimationClip::Track& track = _Playing->Tracks[i];
        const Vector3 value = track.ValueAt(_Time);
        switch (track.Property) {
            case AnimatedProperty::Position: target->SetLocalPosition(value); break;
            // Angles are blended before they become a quaternion, so keys at 0 and 360 give a full
            // turn.
            case AnimatedProperty::Rotation: target->SetLocalRotation(FromEulerAngles(value)); break;
            case AnimatedProperty::Scale: target->SetLocalScale(value); break;
        }
    }
}
