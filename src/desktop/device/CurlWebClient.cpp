/*
 * Performs each web request with libcurl on a thread of its own, while the caller polls for the
 * result. Send refuses a malformed request, or else makes a CurlTransfer, which shares an Exchange
 * with the detached thread. The thread runs the request to its end, fills in the reply and then
 * raises IsDone, after which the reply may be read. Dropping the transfer abandons the exchange,
 * and whichever side lets go last frees it.
 */
#include "desktop/device/CurlWebClient.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include <curl/curl.h>
#include <fmt/core.h>

namespace {

constexpr const char* Protocols = "http,https";
constexpr long MaxRedirects = 8;

// The length is given because the set holds a zero byte, where a plain literal would end.
bool HasLineBreak(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos; }

/// Whether the request holds text that would end its line early and pass the rest off as further headers.
bool IsMalformed(const WebRequest& request) {
    return HasLineBreak(request.Url) || HasLineBreak(request.Method) ||
           std::any_of(request.Headers.begin(), request.Headers.end(),
                       [](const auto& header) { return HasLineBreak(header.first) || HasLineBreak(header.second); });
}

/// One request and its reply. It is shared with the thread that performs it, which may outlive the caller's interest.
class Exchange {
public:
    explicit Exchange(WebRequest request) : _Request(std::move(request)) {}
    // The multi handle is freed only here, not at the end of Perform, because Abandon may still
    // wake it after the thread is done.
    ~Exchange() {
        curl_multi_cleanup(_Multi);
        curl_slist_free_all(_Headers);
    }

    void Perform() {
        CURL* const curl = curl_easy_init();
        SetLimits(curl);
        SetRequest(curl);
        curl_multi_add_handle(_Multi, curl);
        Conclude(curl, AwaitResult());
        // Raised only once the reply is complete, since a caller that sees it reads Reply without
        // a lock.
        IsDone = true;
        // This can wait for a name lookup that is still under way.
        curl_multi_remove_handle(_Multi, curl);
        curl_easy_cleanup(curl);
    }

    void Abandon() {
        _IsAbandoned = true;
        curl_multi_wakeup(_Multi);
    }

    std::atomic<bool> IsDone = false;
    std::atomic<float> Progress = 0;
    WebReply Reply;  ///< The thread's alone until it is done.

private:
    void SetLimits(CURL* curl) const {
        constexpr float Day = 86'400;
        // No timeout, or one longer than a day, becomes a day. 2.5 seconds gives 2500 ms below;
        // 0.0001 would be cut to 0, which curl takes as no limit, so at least 1 is passed.
        const float seconds = _Request.TimeoutSeconds > 0 ? std::min(_Request.TimeoutSeconds, Day) : Day;
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(seconds * 1000)));
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, Protocols);
        // What was asked for over HTTPS is never fetched in the clear.
        const bool isSecure = curl_strnequal(_Request.Url.c_str(), "https:", 6);
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, isSecure ? "https" : Protocols);
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MaxRedirects);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    }

    void SetRequest(CURL* curl) {
        curl_easy_setopt(curl, CURLOPT_URL, _Request.Url.c_str());
        const std::string& method = _Request.Method;
        if (method == "HEAD") {
            curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
        } else if (method == "POST" || method == "PUT" || !_Request.Body.empty()) {
            // curl keeps only a pointer to the body, which lives in _Request as long as the
            // exchange. The size is given so that a body may hold zero bytes.
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_Request.Body.size()));
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, _Request.Body.data());
        }
        // Setting a body makes curl send a POST, so another method has to be named: a PUT is sent
        // as that POST under the name PUT.
        if (method != "HEAD" && method != "POST") curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());

        // Otherwise a long body waits a second for leave that many servers never give.
        _Headers = curl_slist_append(_Headers, "Expect:");
        for (const auto& [name, value] : _Request.Headers) {
            std::string line = name;
            // "Name:" with nothing after it would have curl drop the header, while "Name;" sends
            // it empty.
            line.append(value.empty() ? ";" : ": ").append(value);
            _Headers = curl_slist_append(_Headers, line.c_str());
        }
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, _Headers);

        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, _ErrorText);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnData);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    }

    CURLcode AwaitResult() {
        int running = 0;
        while (!_IsAbandoned && curl_multi_perform(_Multi, &running) == CURLM_OK && running > 0) {
            curl_multi_poll(_Multi, nullptr, 0, 1000, nullptr);
        }
        int waiting = 0;
        const CURLMsg* const message = curl_multi_info_read(_Multi, &waiting);
        // No message means that the transfer did not finish, as when it was abandoned.
        return message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    }

    void Conclude(CURL* curl, CURLcode result) {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &Reply.Status);
        Progress = 1;
        // A status such as 404 still counts as success here, and its text is kept. On failure the
        // text is cleared, so that part of a reply is not taken for the whole, and a message from
        // OnData goes before curl's own.
        if (result == CURLE_OK) return;
        Reply.Text.clear();
        if (Reply.Error.empty()) Reply.Error = *_ErrorText ? _ErrorText : curl_easy_strerror(result);
    }

    static size_t OnData(char* bytes, size_t, size_t count, void* self) {
        auto& exchange = *static_cast<Exchange*>(self);
        const size_t limit = exchange._Request.MaxReplyBytes;
        // Taking fewer bytes than offered makes curl end the transfer: with a limit of 100 and 90
        // held, 20 more are refused.
        if (exchange.Reply.Text.size() + count > limit) {
            exchange.Reply.Error = fmt::format("The reply is longer than {} bytes", limit);
            return 0;
        }
        exchange.Reply.Text.append(bytes, count);
        return count;
    }

    static int OnProgress(void* self, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
        // The total is 0 while the reply's length is unknown, and the progress then stays as it
        // was.
        if (total > 0) static_cast<Exchange*>(self)->Progress = std::min(1.0f, float(received) / float(total));
        return 0;
    }

    const WebRequest _Request;
    CURLM* const _Multi = curl_multi_init();
    curl_slist* _Headers = nullptr;
    char _ErrorText[CURL_ERROR_SIZE] = "";
    std::atomic<bool> _IsAbandoned = false;
};

class CurlTransfer : public WebTransfer {
public:
    explicit CurlTransfer(const WebRequest& request) : _Exchange(std::make_shared<Exchange>(request)) {
        // The thread gets its own copy of the shared pointer, so the exchange outlives a transfer
        // that is dropped early.
        std::thread(&Exchange::Perform, _Exchange).detach();
    }
    ~CurlTransfer() override { _Exchange->Abandon(); }

    bool IsDone() override { return _Exchange->IsDone; }
    float Progress() const override { return _Exchange->Progress; }
    const WebReply& Reply() const override { return _Exchange->Reply; }

private:
    std::shared_ptr<Exchange> _Exchange;
};

}  // namespace

std::unique_ptr<WebTransfer> CurlWebClient::Send(const WebRequest& request) {
    if (IsMalformed(request)) return Finished({.Error = "The request has a line break in its address or a header"});
    static std::once_flag started;
    // curl's global start has to come before any handle is made, and CurlTransfer makes one at
    // once.
    std::call_once(started, curl_global_init, CURL_GLOBAL_DEFAULT);
    return std::make_unique<CurlTransfer>(request);
}
