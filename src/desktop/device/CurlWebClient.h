#pragma once

#include "engine/device/WebClient.h"

/// HTTP and HTTPS through libcurl, with certificates checked. Every request has a thread of its own, so that neither a
/// slow server nor a slow name lookup holds up a frame, and its time limit runs in real time.
class CurlWebClient : public WebClient {
public:
    std::unique_ptr<WebTransfer> Send(const WebRequest& request) override;
};
