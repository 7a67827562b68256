#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

/// An HTTP server on a free port of 127.0.0.1, which answers as a test tells it to.
class LoopbackServer {
public:
    struct Request {
        std::string Method, Path;
        std::string Headers;  ///< As they came, one to a line.
        std::string Body;
    };

    /// The bytes to send, and whether to hang up after them.
    struct Answer {
        /// `headers` are further lines, each ended by "\r\n".
        static Answer Reply(std::string_view body, int status = 200, std::string_view headers = "");
        static Answer Redirect(const std::string& url) { return Reply("", 302, "Location: " + url + "\r\n"); }
        /// Announces the whole body, and hangs up after half of it.
        static Answer CutOff(std::string_view body);
        static Answer Never() { return {"", false}; }

        std::string Bytes;
        bool HangsUp = true;
    };

    explicit LoopbackServer(const Answer& answer);
    /// `respond` runs on the server's thread.
    explicit LoopbackServer(std::function<Answer(const Request&)> respond);
    ~LoopbackServer();

    /// An address at which connections are refused.
    static std::string RefusingUrl();

    std::string Url(std::string_view path = "/") const;
    /// Those received so far.
    std::vector<Request> Requests() const;

private:
    void Serve();
    /// False when the server is closing.
    bool WaitFor(int socket, short events) const;
    bool Receive(int connection, Request& request) const;
    void Transmit(int connection, std::string_view bytes) const;

    std::function<Answer(const Request&)> _Respond;
    int _Listener;
    int _Closing;  ///< Becomes readable when the server is to end.
    mutable std::mutex _Lock;
    std::vector<Request> _Requests;
    std::thread _Thread;
};
