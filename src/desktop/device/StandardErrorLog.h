#pragma once

#include "engine/device/Device.h"

/// Writes warnings and errors to standard error, and information too when it is verbose.
class StandardErrorLog : public DeviceLog {
public:
    explicit StandardErrorLog(bool isVerbose) : _IsVerbose(isVerbose) {}

    void Write(Severity severity, std::string_view text) override;

private:
    bool _IsVerbose;
};
