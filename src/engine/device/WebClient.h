#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct WebRequest {
    std::string Url;
    std::string Method = "GET";  ///< Or HEAD, DELETE, POST, PUT.
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;
    float TimeoutSeconds = 30;
    size_t MaxReplyBytes = 64 << 20;  ///< A longer reply is a network error.
};

struct WebReply {
    bool IsNetworkError() const { return !Error.empty(); }
    /// The network error, or else a status that is no success; empty when all went well.
    std::string Problem() const {
        return IsNetworkError() || Status / 100 == 2 ? Error : "HTTP status " + std::to_string(Status);
    }

    long Status = 0;  ///< 0 when there was no response.
    std::string Text;
    std::string Error;  ///< Why there was no whole response.
};

/// A request under way. It goes on in the background; destroying it gives it up.
class WebTransfer {
public:
    virtual ~WebTransfer() = default;

    /// Never blocks.
    virtual bool IsDone() = 0;
    /// From 0 to 1.
    virtual float Progress() const = 0;
    /// Once it is done.
    virtual const WebReply& Reply() const = 0;
};

/// Speaks http and https, and nothing else.
class WebClient {
public:
    virtual ~WebClient() = default;

    virtual std::unique_ptr<WebTransfer> Send(const WebRequest& request) = 0;

    /// Reads a file packaged with the program, given by its path below the streaming-assets folder.
    static std::unique_ptr<WebTransfer> ReadStreamingAsset(const std::string& path);
    /// A transfer that is already done.
    static std::unique_ptr<WebTransfer> Finished(WebReply reply);
};
