#pragma once

#include <memory>

#include "engine/device/AudioOutput.h"

class DeviceLog;

/// Sound through SDL2_mixer. Without a sound device it logs one warning and stays silent.
class Loudspeaker : public AudioOutput {
public:
    explicit Loudspeaker(DeviceLog& log);
    ~Loudspeaker() override;

    void Play(int channel, const Asset<AudioClip>& clip, bool loop, float volume) override;
    void Pause(int channel) override;
    void Resume(int channel) override;
    void Stop(int channel) override;
    void SetVolume(int channel, float volume) override;

    /// The channels play on unheard.
    void SetMuted(bool muted);

private:
    struct Mixer;

    bool IsMusic(int channel) const;

    std::unique_ptr<Mixer> _Mixer;  ///< None without a sound device.
};
