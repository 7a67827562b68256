/*
 * Starts Xvfb, which picks a free display and writes its number to standard output, and stops it
 * at the end.
 */
#include "harness/XServer.h"

#include <csignal>
#include <stdexcept>

XServer::XServer()
    : _Process({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"}) {
    // The newline shows that the number is complete: "7\n" becomes ":7".
    if (!Eventually([this] { return _Process.Output().ends_with('\n'); })) throw std::runtime_error(_Process.Errors());
    _Name = ":" + std::to_string(std::stoi(_Process.Output()));
}

XServer::~XServer() {
    // Asked nicely, the server removes its socket.
    _Process.Signal(SIGTERM);
    _Process.Wait();
}
