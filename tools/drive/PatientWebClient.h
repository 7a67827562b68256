#pragma once

#include <chrono>
#include <thread>

#include "desktop/device/CurlWebClient.h"

/// The real web client, made to finish each request before it returns. The driver's frames outrun real time, so a
/// server would otherwise have no time to answer, and the frame of its answer would differ from run to run.
class PatientWebClient : public CurlWebClient {
public:
    std::unique_ptr<WebTransfer> Send(const WebRequest& request) override {
        std::unique_ptr<WebTransfer> transfer = CurlWebClient::Send(request);
        while (!transfer->IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return transfer;
    }
};
