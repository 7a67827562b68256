#include "foundation/services/PelmorcliManager.h"

namespace {

int Refuse(const PelmorcliManager::Completion& completed) {
    constexpr int ExitCode = -1;
    if (completed) completed(ExitCode, "", "Invalid platform.");
    return ExitCode;
}

}  // namespace

void PelmorcliManager::Runcli(const std::string& filename, const std::string& args, const Completion& completed) {
    GetInstance().Runcli_Internal(filename, args, completed);
}

void PelmorcliManager::RuncliWithInput(const std::string& filename, const std::string& args, const std::string& input,
                                       const Completion& completed) {
    GetInstance().RuncliWithInput_Internal(filename, args, input, completed);
}

int PelmorcliManager::RuncliAndWait(const std::string& filename, const std::string& args, const Completion& completed) {
    return GetInstance().RuncliAndWait_Internal(filename, args, completed);
}

void PelmorcliManager::SetVerboseLogging(bool verbose) {
    *_VerboseLogging = verbose;
    GetInstance().SetVerboseLogging_Internal(verbose);
}

void PelmorcliManager::Runcli_Internal(const std::string& /*filename*/, const std::string& /*args*/,
                                       const Completion& completed) {
    Refuse(completed);
}

void PelmorcliManager::RuncliWithInput_Internal(const std::string& /*filename*/, const std::string& /*args*/,
                                                const std::string& /*input*/, const Completion& completed) {
    Refuse(completed);
}

int PelmorcliManager::RuncliAndWait_Internal(const std::string& /*filename*/, const std::string& /*args*/,
                                             const Completion& completed) {
    return Refuse(completed);
}
