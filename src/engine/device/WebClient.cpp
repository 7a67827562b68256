#include "engine/device/WebClient.h"

#include <exception>

#include "engine/resources/ContentFiles.h"

namespace {

class FinishedTransfer : public WebTransfer {
public:
    explicit FinishedTransfer(WebReply reply) : _Reply(std::move(reply)) {}

    bool IsDone() override { return true; }
    float Progress() const override { return 1; }
    const WebReply& Reply() const override { return _Reply; }

private:
    WebReply _Reply;
};

}  // namespace

std::unique_ptr<WebTransfer> WebClient::ReadStreamingAsset(const std::string& path) {
    const std::optional<std::string> file = ContentFiles::Locate("streaming", path);
    if (!file) return Finished({.Error = "streaming/" + path + ": there is no such file"});
    try {
        return Finished({.Status = 200, .Text = ContentFiles::Read(*file)});
    } catch (const std::exception& error) {
        return Finished({.Error = *file + ": " + error.what()});
    }
}

std::unique_ptr<WebTransfer> WebClient::Finished(WebReply reply) {
    return std::make_unique<FinishedTransfer>(std::move(reply));
}
