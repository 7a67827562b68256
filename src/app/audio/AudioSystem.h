#pragma once

#include <string_view>
#include <vector>

#include "engine/resources/Resource.h"
#include "engine/scene/Component.h"

class AudioClip;
class AudioSource;
class MusicSystem;
struct GamePreferences;

/// Plays the game's short sounds on the audio channels of its object, and holds the sound state for them and the music.
class AudioSystem : public Component {
public:
    enum class SoundState { On = 0, Paused = 1, Off = 2 };

    void Setup(const GamePreferences& preferences);
    float Volume() const { return _Volume; }
    void SetVolume(float volume);
    /// A global state is the player's choice, and while that is Off no other request turns the sound on. Only a request
    /// that is not global starts the music.
    void SetSound(SoundState state, bool global = false);

    /// The clip is dropped when every channel is busy.
    void Play(const Asset<AudioClip>& clip);
    void PlayMusicFromBeginning();
    /// These two leave the music alone.
    void Pause();
    void Resume();
    void Stop();

    bool IsMuted() const { return _Volume < _MaxVolume; }
    bool IsPaused() const { return _Paused; }

    void Fields(auto& field) { field("Music", Music); }

    Ref<MusicSystem> Music;

private:
    static constexpr std::string_view _LogChannel = "AUDIO";
    static constexpr float _MaxVolume = 0.75f;

    void OnCreate() override;

    SoundState _DefaultSoundState = SoundState::On;
    std::vector<AudioSource*> _Sources;
    std::vector<AudioSource*> _Playing;  ///< Those that Resume starts again.
    float _Volume = 0;
    bool _Paused = false;
};
