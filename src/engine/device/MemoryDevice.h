#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/device/AudioOutput.h"
#include "engine/device/Device.h"
#include "engine/device/FontMetrics.h"
#include "engine/device/Input.h"
#include "engine/device/WebClient.h"

/// A clock that moves only when it is told to.
class MemoryClock : public WallClock {
public:
    TimePoint UtcNow() const override { return Now; }
    std::chrono::seconds UtcOffsetAt(TimePoint) const override { return UtcOffset; }
    void Sleep(std::chrono::microseconds duration) override { Now += duration; }

    TimePoint Now{std::chrono::seconds(1'700'000'000)};
    std::chrono::seconds UtcOffset{0};
};

/// Makes no sound, and remembers what each channel was last told.
class MemoryAudio : public AudioOutput {
public:
    struct Channel {
        Asset<AudioClip> Clip;  ///< None when stopped.
        float Volume = 1;
        bool IsPaused = false;
    };

    void Play(int channel, const Asset<AudioClip>& clip, bool loop, float volume) override;
    void Pause(int channel) override { Channels[channel].IsPaused = true; }
    void Resume(int channel) override { Channels[channel].IsPaused = false; }
    void Stop(int channel) override { Channels[channel].Clip = nullptr; }
    void SetVolume(int channel, float volume) override { Channels[channel].Volume = volume; }

    std::array<Channel, MaxChannels> Channels;
    std::function<void(const AudioClip&, float volume)> OnPlay;
};

/// Answers every request with what `Respond` makes of it; without one, with a network error.
class MemoryWeb : public WebClient {
public:
    std::unique_ptr<WebTransfer> Send(const WebRequest& request) override;

    /// None stands for a server that never answers.
    std::function<std::optional<WebReply>(const WebRequest&)> Respond;
};

/// Every character is as wide as the next.
class MemoryFonts : public FontMetrics {
public:
    float Advance(char32_t, FontWeight) override { return 0.5f; }
    float Kerning(char32_t, char32_t, FontWeight) override { return 0; }
    float Ascent() override { return 1; }
    float LineHeight() override { return 1.25f; }
};

class MemoryLog : public DeviceLog {
public:
    struct Line {
        Severity Level;
        std::string Text;
    };

    void Write(Severity severity, std::string_view text) override { Lines.push_back({severity, std::string(text)}); }

    /// How many lines hold the text.
    int Count(std::string_view text) const;
    std::vector<std::string> Errors() const;

    std::vector<Line> Lines;
};

/// A device with no hardware behind it, for tests and tools. A tool that wants a real piece in place of one of these
/// puts a Device of its own together.
struct MemoryDevice {
    DeviceScreen Screen;
    DeviceFacts Facts;
    Input Controls;
    MemoryClock Clock;
    MemoryAudio Audio;
    MemoryWeb Web;
    MemoryFonts Fonts;
    MemoryLog Log;

    Device Interfaces{Screen, Facts, Controls, Clock, Audio, Web, Fonts, Log};
};
