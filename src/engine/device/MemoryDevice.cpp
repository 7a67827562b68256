/*
 * Stands in for sound, network and log in memory: calls are recorded, or handed to callbacks that
 * the owner may set.
 */
#include "engine/device/MemoryDevice.h"

namespace {

class EndlessTransfer : public WebTransfer {
public:
    bool IsDone() override { return false; }
    float Progress() const override { return 0; }
    const WebReply& Reply() const override { return _Nothing; }

private:
    WebReply _Nothing;
};

}  // namespace

void MemoryAudio::Play(int channel, const Asset<AudioClip>& clip, bool, float volume) {
    // Starting a clip clears an earlier pause; the loop flag is not recorded.
    Channels[channel] = {clip, volume, false};
    if (OnPlay) OnPlay(*clip, volume);
}

std::unique_ptr<WebTransfer> MemoryWeb::Send(const WebRequest& request) {
    if (!Respond) return Finished({.Error = "There is no network"});
    std::optional<WebReply> reply = Respond(request);
    // An empty reply gets a transfer that never reports done, so a caller that waits only for
    // IsDone waits forever.
    return reply ? Finished(std::move(*reply)) : std::make_unique<EndlessTransfer>();
}

int MemoryLog::Count(std::string_view text) const {
    // A line that holds the text twice counts once.
    return static_cast<int>(std::count_if(Lines.begin(), Lines.end(),
                                          [&](const Line& line) { return line.Text.find(text) != std::string::npos; }));
}

std::vector<std::string> MemoryLog::Errors() const {
    std::vector<std::string> errors;
    for (const Line& line : Lines) {
        if (line.Level == Severity::Error) errors.push_back(line.Text);
    }
    return errors;
}
