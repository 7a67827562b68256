#include "desktop/device/Loudspeaker.h"

#include <SDL_mixer.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "desktop/ResourceCache.h"
#include "desktop/Sdl.h"
#include "engine/audio/AudioClip.h"
#include "engine/device/Device.h"

namespace {

/// That of the game's own sounds, which then need no converting and no more memory than on disk.
constexpr int SampleRate = 22050;
constexpr int BufferSamples = 512;
/// A clip of more seconds is read from its file as it plays. SDL_mixer does that for one at a time, its music.
constexpr float LongClip = 15;
constexpr std::string_view NoDevice = "There is no sound device, so the game plays silently";

/// ALSA writes a dozen lines to standard error when it finds no card, and SDL offers no way to stop it.
class HushedStandardError {
public:
    HushedStandardError() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~HushedStandardError() {
        dup2(_Original, STDERR_FILENO);
        close(_Original);
    }

private:
    int _Original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

struct Samples {
    explicit Samples(const AudioClip& clip) : Chunk(Mix_LoadWAV(clip.File.c_str())) {
        if (!Chunk) Console::Error(fmt::format("The sound {} cannot be played: {}", clip.File, Mix_GetError()));
    }

    SdlPointer<Mix_Chunk, Mix_FreeChunk> Chunk;
};

}  // namespace

struct Loudspeaker::Mixer {
    Mixer() {
        if (Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, 2, BufferSamples, nullptr, 0) != 0) ThrowSdlError(NoDevice);
        Mix_AllocateChannels(MaxChannels);
    }
    ~Mixer() {
        Music.reset();
        Clips.Clear();
        Mix_CloseAudio();
        Mix_Quit();
    }

    /// The music follows neither a channel's volume nor the master's by itself.
    void ApplyMusicVolume() const {
        Mix_VolumeMusic(Mix_Volume(MusicChannel, -1) * Mix_MasterVolume(-1) / MIX_MAX_VOLUME);
    }

    SdlSubsystem Audio{SDL_INIT_AUDIO, NoDevice};
    ResourceCache<Samples> Clips;
    SdlPointer<Mix_Music, Mix_FreeMusic> Music;
    int MusicChannel = 0;
};

Loudspeaker::Loudspeaker(DeviceLog& log) {
    try {
        const HushedStandardError hush;
        _Mixer = std::make_unique<Mixer>();
    } catch (const std::runtime_error& error) {
        log.Write(Severity::Warning, error.what());
    }
}

Loudspeaker::~Loudspeaker() = default;

void Loudspeaker::Play(int channel, const Asset<AudioClip>& clip, bool loop, float volume) {
    if (!_Mixer) return;
    Stop(channel);
    if (clip->Duration > LongClip && !_Mixer->Music) {
        _Mixer->Music.reset(Mix_LoadMUS(clip->File.c_str()));
        if (_Mixer->Music) _Mixer->MusicChannel = channel;
    }
    SetVolume(channel, volume);

    const int repeats = loop ? -1 : 0;
    _Mixer->Clips.Sweep();
    if (IsMusic(channel)) {
        Mix_PlayMusic(_Mixer->Music.get(), repeats);
        Mix_ResumeMusic();
    } else if (Mix_Chunk* chunk = _Mixer->Clips.Get(*clip).Chunk.get()) {
        Mix_PlayChannel(channel, chunk, repeats);
    }
}

void Loudspeaker::Pause(int channel) {
    if (_Mixer) IsMusic(channel) ? Mix_PauseMusic() : Mix_Pause(channel);
}

void Loudspeaker::Resume(int channel) {
    if (_Mixer) IsMusic(channel) ? Mix_ResumeMusic() : Mix_Resume(channel);
}

void Loudspeaker::Stop(int channel) {
    if (!_Mixer) return;
    if (IsMusic(channel)) _Mixer->Music.reset();
    Mix_HaltChannel(channel);
}

void Loudspeaker::SetVolume(int channel, float volume) {
    if (!_Mixer) return;
    Mix_Volume(channel, static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME)));
    if (IsMusic(channel)) _Mixer->ApplyMusicVolume();
}

void Loudspeaker::SetMuted(bool muted) {
    if (!_Mixer) return;
    Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
    _Mixer->ApplyMusicVolume();
}

bool Loudspeaker::IsMusic(int channel) const { return _Mixer->Music && _Mixer->MusicChannel == channel; }
