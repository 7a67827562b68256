#include "platform/errors/PelmorErrorHandler.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/core/RunLocal.h"
#include "engine/core/Utf8.h"
#include "engine/device/Device.h"
#include "foundation/files/PelmorResourceHelper.h"
#include "foundation/log/PelmorAssert.h"
#include "foundation/log/PelmorLog.h"
#include "foundation/nativeui/PelmorOSAlertManager.h"
#include "foundation/text/NumberText.h"
#include "foundation/text/Split.h"
#include "platform/analytics/PelmorFirebaseAnalytics.h"

using Pelmor::Utilities::PelmorOSAlertManager;

namespace PelmorErrorHandler {
namespace {

constexpr std::string_view _LogChannel = "ErrorHandler";
constexpr std::string_view _ErrorCodesConfigName = "Config/ErrorCodes";
constexpr int GroupSize = 100;

RunLocal<std::map<int, std::string>> _ErrorCodeToString;
RunLocal<PelmorFirebaseAnalytics> _Firebase;
RunLocal<bool> _FirebaseInitialized;

std::string ReplaceAll(std::string_view text, std::string_view old, std::string_view replacement) {
    std::string replaced;
    std::string_view joint;
    for (const std::string_view piece : Split(text, old))
        replaced.append(std::exchange(joint, replacement)).append(piece);
    return replaced;
}

void ReadLine(std::string_view rawLine) {
    if (rawLine.ends_with('\r')) rawLine.remove_suffix(1);
    if (rawLine.starts_with("//") || rawLine.find_first_not_of(" \t") == std::string_view::npos) return;
    const std::string line = ReplaceAll(rawLine, "\\n", "\n");
    const std::vector<std::string_view> pieces = Split(line, ": ");
    const std::optional<int> code = pieces.size() == 2 ? ParseNumber<int>(pieces[0]) : std::nullopt;
    if (!code) return PelmorAssert::Resource(CompositeFormat("Invalid error line format: {0}", line));
    const bool isNew = _ErrorCodeToString->insert_or_assign(*code, pieces[1]).second;
    if (!isNew) PelmorAssert::Resource(CompositeFormat("Duplicate error code in config: {0}", *code));
}

/// The entry that holds the code's text.
std::optional<int> EntryOf(int code) {
    for (const int entry : {code, code / GroupSize * GroupSize, 0}) {
        if (_ErrorCodeToString->contains(entry)) return entry;
    }
    return std::nullopt;
}

/// What stands between angle brackets and is all digits, from left to right.
std::vector<std::string_view> FindReferences(std::string_view text) {
    std::vector<std::string_view> references;
    for (size_t opening = text.find('<'); opening != text.npos; opening = text.find('<', opening + 1)) {
        const size_t end = text.find_first_not_of("0123456789", opening + 1);
        if (end != text.npos && text[end] == '>') references.push_back(text.substr(opening + 1, end - opening - 1));
    }
    return references;
}

void ShowAlert(int code, const std::string& text, const PelmorOSAlertManager::Labels& buttons) {
    PelmorOSAlertManager::ShowAlert(GetTitleString(code), CompositeFormat("{0}\n\nError Code: {1}", text, code),
                                    buttons, !buttons.empty());
}

void ReportContinueError(int code, const std::string& text) {
    PelmorLog::Error(_LogChannel, "ContinueError Code:({0}) Msg:({1})", code, text);
    ShowAlert(code, text, {"OK"});
}

}  // namespace

void Initialize() {
    if (!*_FirebaseInitialized) *_FirebaseInitialized = _Firebase->Initialize(GetUserID(), true);
    const auto file = PelmorResourceHelper::LoadResource<TextAsset>(_ErrorCodesConfigName);
    if (!file) return PelmorAssert::Resource("Error code config file not found");
    const std::string text = Utf8::FromFileBytes(file->Text);
    if (text.empty()) return PelmorAssert::Resource("Error code config file is empty");
    for (const std::string_view line : Split(text, "\n")) ReadLine(line);
}

std::string GetErrorString(int code, std::vector<int> usedCodes) {
    const std::optional<int> entry = EntryOf(code);
    if (!entry) {
        PelmorAssert::Resource("No default error string found");
        return {};
    }
    // Entries are compared, not codes: a code without a text of its own may fall back on the text that refers to it.
    usedCodes.push_back(*entry);
    const std::string& source = _ErrorCodeToString->at(*entry);
    std::string text = source;
    for (const std::string_view digits : FindReferences(source)) {
        const std::optional<int> referenced = ParseNumber<int>(digits);
        if (!referenced) continue;
        if (std::count(usedCodes.begin(), usedCodes.end(), EntryOf(*referenced)) > 0) {
            PelmorAssert::Resource(
                CompositeFormat("Infinite recursion in nested error string: {0}: {1}", *referenced, text));
            break;
        }
        text = ReplaceAll(text, CompositeFormat("<{0}>", digits), GetErrorString(*referenced, usedCodes));
    }
    return text;
}

std::string GetTitleString(int code) {
    const auto title = _ErrorCodeToString->find(code / GroupSize);
    return title == _ErrorCodeToString->end() ? "ERROR" : title->second;
}

void ContinueError(int code) { ReportContinueError(code, GetErrorString(code)); }

void ContinueError(int code, std::string_view stringArg) {
    ReportContinueError(code, CompositeFormat(GetErrorString(code), stringArg));
}

void FatalError(int code) {
    const std::string text = GetErrorString(code);
    PelmorLog::Error(_LogChannel, "FatalError Code:({0}) Msg:({1})", code, text);
    Pelmor::Analytics::Event event("FatalError");
    event.AddMetric("Code", code);
    _Firebase->LogEvent(event);
    ShowAlert(code, text, {});
}

std::string GetUserID() { return Device::Current().Facts.UniqueIdentifier; }

}  // namespace PelmorErrorHandler
