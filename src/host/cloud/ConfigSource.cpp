/*
 * Picks how a configuration is read and hides the choice behind WebTransfer, so a caller polls a
 * file and a web reply alike. A file is opened at once and read from IsDone, and its outcome takes
 * the form of a WebReply: status 200 at the end of the data, or an error text. On an offline
 * device a web address gets a finished reply and nothing is sent.
 */
#include "host/cloud/ConfigSource.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "engine/device/Device.h"
#include "host/WebAddress.h"

namespace {

class FileTransfer : public WebTransfer {
public:
    FileTransfer(const std::string& path, size_t maxBytes)
        : _File(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)), _MaxBytes(maxBytes) {
        if (_File < 0) _Reply.Error = std::strerror(errno);
    }
    ~FileTransfer() override {
        if (_File >= 0) close(_File);
    }

    bool IsDone() override {
        // A regular file is normally read to its end in one call, while a pipe that has run dry
        // for now leaves the loop and goes on at the next call. A failed open has already set the
        // error, which keeps read off the handle -1.
        while (!HasEnded() && ReadSome()) {
        }
        return HasEnded();
    }
    float Progress() const override { return HasEnded() ? 1 : 0; }
    const WebReply& Reply() const override { return _Reply; }

private:
    bool HasEnded() const { return _Reply.Status != 0 || _Reply.IsNetworkError(); }

    /// False when there is nothing to read yet.
    bool ReadSome() {
        char buffer[16384];
        const ssize_t size = read(_File, buffer, sizeof buffer);
        if (size < 0 && (errno == EAGAIN || errno == EINTR)) return false;
        if (size < 0) _Reply.Error = std::strerror(errno);
        if (size == 0) _Reply.Status = 200;
        if (size > 0) _Reply.Text.append(buffer, size);
        // Checked after each block, so Text passes the limit by at most one buffer before the
        // error ends the reading.
        if (_Reply.Text.size() > _MaxBytes) _Reply.Error = fmt::format("it is longer than {} bytes", _MaxBytes);
        return true;
    }

    const int _File;
    const size_t _MaxBytes;
    WebReply _Reply;
};

}  // namespace

std::unique_ptr<WebTransfer> OpenConfigSource(const std::string& source, size_t maxBytes, float timeoutSeconds) {
    if (!IsWebAddress(source)) return std::make_unique<FileTransfer>(source, maxBytes);
    Device& device = Device::Current();
    if (device.Facts.Reachability == NetworkReachability::NotReachable) {
        return WebClient::Finished({.Error = "the device is offline"});
    }
    return device.Web.Send({.Url = source, .TimeoutSeconds = timeoutSeconds, .MaxReplyBytes = maxBytes});
}
