#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "foundation/bridge/BridgeManager.h"

/// Runs external commands. This platform cannot, so every command fails at once and nothing is ever run.
class PelmorcliManager : public BridgeManager<PelmorcliManager> {
public:
    static constexpr std::string_view ObjectName = "PelmorcliManager";
    static constexpr std::string_view LogChannel = "Pelmorcli";

    using Completion = std::function<void(int exitCode, const std::string& output, const std::string& error)>;

    static void Runcli(const std::string& filename, const std::string& args, const Completion& completed);
    static void RuncliWithInput(const std::string& filename, const std::string& args, const std::string& input,
                                const Completion& completed);
    /// Answers the exit code too.
    static int RuncliAndWait(const std::string& filename, const std::string& args, const Completion& completed);

    static bool VerboseLogging() { return *_VerboseLogging; }
    static void SetVerboseLogging(bool verbose);
    /// The next use makes a new instance.
    static void Shutdown() { DestroyInstance(); }

protected:
    virtual void SetVerboseLogging_Internal(bool /*verbose*/) {}
    virtual void Runcli_Internal(const std::string& filename, const std::string& args, const Completion& completed);
    virtual void RuncliWithInput_Internal(const std::string& filename, const std::string& args,
                                          const std::string& input, const Completion& completed);
    virtual int RuncliAndWait_Internal(const std::string& filename, const std::string& args,
                                       const Completion& completed);

private:
    static inline RunLocal<bool> _VerboseLogging;
};
