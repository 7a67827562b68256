#pragma once

#include "engine/resources/Resource.h"

class AudioClip;

/// The loudspeaker: channels that each play one clip at a time. Channels are small numbers, given out from 0.
class AudioOutput {
public:
    static constexpr int MaxChannels = 128;

    virtual ~AudioOutput() = default;

    /// From the clip's beginning, in place of whatever the channel played.
    virtual void Play(int channel, const Asset<AudioClip>& clip, bool loop, float volume) = 0;
    virtual void Pause(int channel) = 0;
    virtual void Resume(int channel) = 0;
    virtual void Stop(int channel) = 0;
    virtual void SetVolume(int channel, float volume) = 0;
};
