#pragma once

#include "engine/scene/Component.h"

class AudioSource;
struct GamePreferences;

/// Plays the background music, on the audio channel of its own object.
class MusicSystem : public Component {
public:
    void Setup(const GamePreferences& preferences);
    void SetVolume(float volume);
    void Play();
    void Pause();
    void Stop();

    Ref<AudioSource> Music;

private:
    void OnCreate() override;
};
