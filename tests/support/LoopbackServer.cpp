/*
 * Runs a small HTTP server on a thread of its own, for tests that need real connections. The
 * thread accepts one connection at a time, reads the request, asks the responder for an answer,
 * records the request and sends the bytes. Every wait also watches an event descriptor, through
 * which the destructor ends the thread. The list of requests is shared with the test's thread and
 * guarded by a lock.
 */
#include "support/LoopbackServer.h"

#include <sstream>
#include <system_error>

#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int BindFreePort() {
    const int bound = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port is left at zero, which lets the system choose a free one.
    const sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (bind(bound, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        throw std::system_error(errno, std::generic_category(), "No port on the loopback address");
    }
    return bound;
}

std::string UrlOf(int bound, std::string_view path) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    // Asks the socket for the port that the system chose.
    getsockname(bound, reinterpret_cast<sockaddr*>(&address), &size);
    return fmt::format("http://127.0.0.1:{}{}", ntohs(address.sin_port), path);
}

// Zero when the line is missing. The name is matched with exactly this spelling, and stoul stops
// at the line's end.
size_t AnnouncedLength(const std::string& headers) {
    constexpr std::string_view Name = "Content-Length: ";
    const size_t at = headers.find(Name);
    return at == headers.npos ? 0 : std::stoul(headers.substr(at + Name.size()));
}

}  // namespace

LoopbackServer::Answer LoopbackServer::Answer::Reply(std::string_view body, int status, std::string_view headers) {
    // The given headers bring their own line ends, so the "\r\n" after them forms the blank line
    // before the body.
    return {fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\nConnection: close\r\n{}\r\n{}", status,
                        body.size(), headers, body)};
}

LoopbackServer::Answer LoopbackServer::Answer::CutOff(std::string_view body) {
    Answer answer = Reply(body);
    // The part cut off is rounded up, so that even a body of one byte arrives incomplete: of 5
    // bytes, 3 are dropped and 2 sent.
    answer.Bytes.resize(answer.Bytes.size() - (body.size() + 1) / 2);
    return answer;
}

LoopbackServer::LoopbackServer(const Answer& answer) : LoopbackServer([answer](const Request&) { return answer; }) {}

LoopbackServer::LoopbackServer(std::function<Answer(const Request&)> respond)
    : _Respond(std::move(respond)), _Listener(BindFreePort()), _Closing(eventfd(0, EFD_CLOEXEC)) {
    // Listening starts before the thread does, so a client can connect as soon as the constructor
    // returns.
    listen(_Listener, SOMAXCONN);
    _Thread = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::~LoopbackServer() {
    // Nothing reads the event, so it stays readable and ends every later wait too. The thread is
    // joined before the descriptors it uses are closed.
    eventfd_write(_Closing, 1);
    _Thread.join();
    close(_Closing);
    close(_Listener);
}

std::string LoopbackServer::RefusingUrl() {
    // Bound and never listened on, so that no test running beside this one is given the port.
    static const int bound = BindFreePort();
    return UrlOf(bound, "/");
}

std::string LoopbackServer::Url(std::string_view path) const { return UrlOf(_Listener, path); }

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    // Returns a copy made under the lock, since the server's thread may be adding to the list.
    const std::lock_guard lock(_Lock);
    return _Requests;
}

void LoopbackServer::Serve() {
    std::vector<int> keptOpen;
    while (WaitFor(_Listener, POLLIN)) {
        const int connection = accept4(_Listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (connection < 0) continue;
        // Unless a request is received, this stays as it is: no bytes, then a hang-up.
        Answer answer;
        if (Request request; Receive(connection, request)) {
            answer = _Respond(request);
            // Locked after the responder has run, so a responder may call Requests(). Recorded
            // before the answer goes out, so a client that has its answer finds its request in the
            // list.
            const std::lock_guard lock(_Lock);
            _Requests.push_back(std::move(request));
        }
        Transmit(connection, answer.Bytes);
        if (answer.HangsUp) {
            close(connection);
        } else {
            // Held open without a further byte, so that the client waits; closed when the server
            // ends.
            keptOpen.push_back(connection);
        }
    }
    for (const int connection : keptOpen) close(connection);
}

bool LoopbackServer::WaitFor(int socket, short events) const {
    pollfd watched[] = {{socket, events}, {_Closing, POLLIN}};
    // A negative result, as when a signal interrupts the wait, leads to another try.
    while (poll(watched, 2, -1) < 0) {
    }
    // An error or hang-up on the socket also counts as ready; the recv or send that follows then
    // reports it.
    return watched[1].revents == 0;
}

bool LoopbackServer::Receive(int connection, Request& request) const {
    std::string bytes;
    const auto receiveMore = [&] {
        char piece[4096];
        const ssize_t count = WaitFor(connection, POLLIN) ? recv(connection, piece, sizeof piece, 0) : 0;
        if (count > 0) bytes.append(piece, count);
        return count > 0;
    };

    // A TLS handshake is answered with a hang-up instead of being waited out.
    while (bytes.find("\r\n\r\n") == bytes.npos) {
        // The handshake's first byte is 22, below 'A', while an HTTP method begins with a letter.
        if (!receiveMore() || bytes[0] < 'A') return false;
    }
    const size_t headersStart = bytes.find("\r\n") + 2, bodyStart = bytes.find("\r\n\r\n") + 4;
    std::istringstream(bytes) >> request.Method >> request.Path;
    // Keeps the last header's line end and drops the blank line. For "GET / HTTP/1.1", "A: b" and
    // no body, the headers start at 16 and the body at 24, which leaves the 6 bytes of "A: b\r\n".
    request.Headers = bytes.substr(headersStart, bodyStart - 2 - headersStart);
    // Part of the body may have come along with the headers, so the total is compared.
    while (bytes.size() < bodyStart + AnnouncedLength(request.Headers)) {
        if (!receiveMore()) return false;
    }
    request.Body = bytes.substr(bodyStart);
    return true;
}

void LoopbackServer::Transmit(int connection, std::string_view bytes) const {
    while (!bytes.empty() && WaitFor(connection, POLLOUT)) {
        // Without MSG_NOSIGNAL, a client that has hung up would end the test program with SIGPIPE.
        const ssize_t count = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count < 0) return;
        // The socket does not block, so one send may take just a part.
        bytes.remove_prefix(count);
    }
}
