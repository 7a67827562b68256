#include "engine/audio/AudioSource.h"

#include <bitset>
#include <limits>

#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/device/AudioOutput.h"
#include "engine/device/Device.h"
#include "engine/scene/GameObject.h"

namespace {

RunLocal<std::bitset<AudioOutput::MaxChannels>> Taken;

AudioOutput& Output() { return Device::Current().Audio; }

/// -1 when all are taken.
int TakeChannel() {
    for (int channel = 0; channel < AudioOutput::MaxChannels; ++channel) {
        if (Taken->test(channel)) continue;
        Taken->set(channel);
        return channel;
    }
    return -1;
}

}  // namespace

void AudioSource::Play() {
    if (_TimeLeft <= 0) return Play(Clip);
    _EndTime = Time::Now() + std::exchange(_TimeLeft, 0);
    Output().Resume(_Channel);
}

void AudioSource::Play(Asset<AudioClip> clip) {
    Clip = std::move(clip);
    if (!Clip || !Enabled() || !Object().ActiveInHierarchy()) return Stop();
    if (_Channel < 0) _Channel = TakeChannel();
    if (_Channel < 0) return;
    _TimeLeft = 0;
    _EndTime = Loop ? std::numeric_limits<double>::infinity() : Time::Now() + Clip->Duration;
    Output().Play(_Channel, Clip, Loop, _Volume);
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    _TimeLeft = std::exchange(_EndTime, 0) - Time::Now();
    Output().Pause(_Channel);
}

void AudioSource::Stop() {
    _EndTime = _TimeLeft = 0;
    if (_Channel < 0) return;
    Output().Stop(_Channel);
    Taken->reset(std::exchange(_Channel, -1));
}

bool AudioSource::IsPlaying() const { return Time::Now() < _EndTime; }

void AudioSource::SetVolume(float volume) {
    _Volume = Clamp01(volume);
    if (_Channel >= 0) Output().SetVolume(_Channel, _Volume);
}
