#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

/// An audio channel. It keeps track of its clip by the frame clock, so that a game goes the same way with or without a
/// loudspeaker. It stops when it is disabled.
class AudioSource : public Component {
public:
    /// Goes on after a pause; otherwise plays the clip from its beginning.
    void Play();
    /// Makes this the channel's clip and plays it from its beginning.
    void Play(Asset<AudioClip> clip);
    void Pause();
    void Stop();
    /// False while paused.
    bool IsPlaying() const;

    float Volume() const { return _Volume; }
    void SetVolume(float volume);

    void Fields(auto& field) {
        field("Clip", Clip);
        field("Loop", Loop);
        field("Volume", _Volume);
    }

    Asset<AudioClip> Clip;
    bool Loop = false;

private:
    void OnDisable() override { Stop(); }

    float _Volume = 1;
    int _Channel = -1;  ///< Held from Play to Stop.
    double _EndTime = 0;
    double _TimeLeft = 0;  ///< Above 0 only while paused.
};
