/*
 * Passes volume and playback on to the AudioSource of its own object, which OnCreate must have
 * found first.
 */
#include "app/audio/MusicSystem.h"

#include "app/save/GamePreferences.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"

void MusicSystem::OnCreate() { Music = Object().GetComponent<AudioSource>(); }

void MusicSystem::Setup(const GamePreferences& preferences) {
    // Without the HasAudio option the volume is 0, whatever MusicVolume says.
    SetVolume(preferences.HasOption(GamePreferences::Option::HasAudio) ? preferences.MusicVolume : 0);
}

void MusicSystem::SetVolume(float volume) { Music->SetVolume(volume); }
void MusicSystem::Play() { Music->Play(); }
void MusicSystem::Pause() { Music->Pause(); }
void MusicSystem::Stop() { Music->Stop(); }
