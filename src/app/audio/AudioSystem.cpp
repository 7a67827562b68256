/*
 * Spreads short sounds over the AudioSources of its own object and steers the music through
 * MusicSystem. OnCreate collects the channels, Play takes the first idle one, and _Volume holds
 * the level that they share.
 */
#include "app/audio/AudioSystem.h"

#include "app/audio/MusicSystem.h"
#include "app/save/GamePreferences.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"

void AudioSystem::OnCreate() { _Sources = Object().GetComponents<AudioSource>(); }

void AudioSystem::Setup(const GamePreferences& preferences) {
    SetVolume(preferences.HasOption(GamePreferences::Option::HasAudio) ? preferences.EffectsVolume : 0);
    SetSound(preferences.SoundEnabled ? SoundState::On : SoundState::Off, true);
}

void AudioSystem::SetVolume(float volume) {
    _Volume = volume;
    for (AudioSource* source : _Sources) source->SetVolume(volume);
}

void AudioSystem::SetSound(SoundState state, bool global) {
    if (global) _DefaultSoundState = state;
    // The player's Off wins: after a global Off, a later local On still lands here and stops the
    // music.
    if (_DefaultSoundState == SoundState::Off || state == SoundState::Off) {
        Music->Stop();
        SetVolume(0);
    } else if (state == SoundState::On) {
        if (!global) Music->Play();
        SetVolume(_MaxVolume);
    } else {
        // Paused touches only the music; the channels keep playing at their volume.
        Music->Pause();
    }
}

void AudioSystem::Play(const Asset<AudioClip>& clip) {
    if (!clip) return;
    for (AudioSource* source : _Sources) {
        // Every channel passed on the way gets the current volume, busy ones included.
        source->SetVolume(_Volume);
        if (source->IsPlaying()) continue;
        source->Play(clip);
        return;
    }
}

void AudioSystem::PlayMusicFromBeginning() {
    if (_DefaultSoundState == SoundState::On) Music->Play();
}

void AudioSystem::Pause() {
    for (AudioSource* source : _Sources) {
        if (!source->IsPlaying()) continue;
        source->Pause();
        // Only channels that were playing are noted, so Resume does not restart idle ones.
        _Playing.push_back(source);
    }
    _Paused = true;
}

void AudioSystem::Resume() {
    for (AudioSource* source : _Playing) source->Play();
    _Playing.clear();
    _Paused = false;
}

void AudioSystem::Stop() {
    for (AudioSource* source : _Sources) {
        source->Stop();
        source->Clip = nullptr;
    }
    Music->Stop();
}
