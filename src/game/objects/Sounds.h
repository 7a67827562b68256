#pragma once

#include "app/GlobalData.h"
#include "app/audio/AudioSystem.h"

/// Plays one of the game's short sounds through the registry's audio system.
inline void PlaySound(const Asset<AudioClip>& clip) {
    if (clip) GlobalData::Singletons().Audio->Play(clip);
}
