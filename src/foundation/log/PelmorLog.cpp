/*
 * Builds log lines and hands them to a Java class, or to the console when that class cannot take
 * them. Write forms the line through GetOSString, then has it cut into pieces short enough for the
 * platform's log and sent one by one. The channel states sit in one shared table: asking whether a
 * channel is enabled enters it there, while ChannelEnabledState just reads. Write does not hold
 * back a disabled channel, so Log and Warn ask first.
 */
#include "foundation/log/PelmorLog.h"

#include <cstdlib>
#include <memory>

#include <execinfo.h>

#include "engine/Engine.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Utf8.h"
#include "engine/java/JavaRuntime.h"
#include "foundation/files/PelmorResourceHelper.h"
#include "foundation/json/JSONTools.h"

namespace PelmorLog {
namespace {

constexpr std::string_view _LogClassPath = "com.pelmor.pelmorutilities.PelmorAndroidLog";

RunLocal<OrderedMap<std::string, EnabledState>> EnabledChannels;
/// Empty until it has been looked up; a null handle after that means that there is no such class.
RunLocal<std::optional<JavaHandle>> _LogClass;

struct OutputPath {
    std::string_view LineType;
    std::string_view JavaMethod;
};

OutputPath PathOf(Severity severity) {
    if (severity == Severity::Error) return {"ERR ", "Error"};
    if (severity == Severity::Warning) return {"WARN", "Warn"};
    return {"    ", "Log"};
}

JavaHandle LookUpLogClass() {
    // These lines go straight to the console: through Write they would come back to CallLogClass
    // while _LogClass is still empty and start the lookup again.
    Console::Info(CompositeFormat("Attempting to get log class '{0}'...", _LogClassPath));
    Console::Info("Calling GetAndroidJavaClass...");
    JavaHandle logClass = JavaRuntime::Current().FindClass(_LogClassPath);
    Console::Info(CompositeFormat("'{0}' was {1} found!", _LogClassPath, logClass ? "" : "NOT"));
    return logClass;
}

/// False when the class is not there or cannot take the call.
bool CallLogClass(std::string_view method, std::string_view text) {
    // Returns before the lookup, so that _LogClass stays empty and can still be looked up once the
    // engine runs.
    if (!Engine::IsRunning()) return false;
    if (!*_LogClass) *_LogClass = LookUpLogClass();
    const JavaHandle& logClass = **_LogClass;
    try {
        if (logClass) logClass->Call(method, std::string(text));
        return logClass != nullptr;
    } catch (const JavaError&) {
        return false;
    }
}

/// As many whole characters as fit in one piece.
std::string_view TakePiece(std::string_view& line) {
    std::string_view rest = line;
    for (size_t units = 0; !rest.empty();) {
        std::string_view next = rest;
        // The limit counts UTF-16 units, not bytes, and some characters take two. After 1022 units
        // such a character would make 1024, over the limit of 1023, so it is left for the next
        // piece.
        units += Utf8::ToUtf16(Utf8::TakeCharacter(next)).size();
        if (units > MaxLogLineLength) break;
        rest = next;
    }
    const std::string_view piece = line.substr(0, line.size() - rest.size());
    line = rest;
    return piece;
}

void PelmorOSLog_LongLog(Severity severity, std::string_view line) {
    // The body runs once even for an empty line, which is therefore still written.
    do {
        const std::string_view piece = TakePiece(line);
        if (!CallLogClass(PathOf(severity).JavaMethod, piece)) Console::Write(severity, piece);
    } while (!line.empty());
}

std::string StackTrace() {
    void* frames[64];
    const int count = backtrace(frames, std::size(frames));
    // backtrace_symbols returns one allocated block for all the names, so a single free releases
    // it. On failure it is null and the trace stays empty.
    const std::unique_ptr<char*[], void (*)(void*)> names(backtrace_symbols(frames, count), std::free);
    std::string trace;
    for (int i = 0; names && i < count; ++i) trace.append(i > 0 ? "\n  at " : "  at ").append(names[i]);
    return trace;
}

EnabledState RegisterChannel(Channel channel) {
    // TryAdd keeps a state that is already set. Without a channel nothing is entered, and the
    // answer is Disabled.
    if (channel) EnabledChannels->TryAdd(*channel, EnabledState::Enabled);
    return ChannelEnabledState(channel);
}

}  // namespace

bool IsChannelEnabled(Channel channel) { return RegisterChannel(channel) != EnabledState::Disabled; }

bool IsChannelEnabledStack(Channel channel) { return RegisterChannel(channel) == EnabledState::EnabledStack; }

EnabledState ChannelEnabledState(Channel channel) {
    const EnabledState* state = channel ? EnabledChannels->Find(*channel) : nullptr;
    return state ? *state : EnabledState::Disabled;
}

void EnabledChannel(Channel channel, EnabledState state) {
    if (channel) (*EnabledChannels)[*channel] = state;
}

void EnabledAllChannels(EnabledState state) {
    // The keys are a copy, so the table is not being walked while its states are assigned.
    for (const std::string& channel : GetLogChannelKeys()) EnabledChannel(channel, state);
}

std::vector<std::string> GetLogChannelKeys() {
    std::vector<std::string> channels;
    for (const auto& entry : *EnabledChannels) channels.push_back(entry.first);
    return channels;
}

void LoadLogChannelConfig() {
    using namespace Pelmor::Utilities;
    // Cleared before loading: if the resource is missing, empty or no JSON object, no states
    // remain, and a channel becomes enabled again when it is next asked for.
    EnabledChannels->clear();
    const Asset<TextAsset> resource = PelmorResourceHelper::LoadResource<TextAsset>(LogChannelConfigFilePath);
    if (!resource || resource->Text.empty()) return;
    const JSONValue config = ReadJSON(Utf8::FromFileBytes(resource->Text));
    if (!config.As<JSONObject>()) return;
    for (const auto& [channel, state] : *config.As<JSONObject>()) {
        EnabledChannel(channel, JSONTools::ReadEnum(state, EnabledState::Disabled));
    }
}

void Android_SetTag(std::string_view tag) {
    if (!CallLogClass("SetTag", tag)) PelmorOSLog_LongLog(Severity::Warning, "SetTag: LogClass not found!");
}

std::string GetOSString(Channel channel, std::string_view type, std::string_view format, FormatArguments arguments) {
    std::string line = fmt::format("[{}]-{}-{}", channel.value_or(""), type, FillInFormat(format, arguments));
    // Asking also enters a new channel as enabled, so even a forced line or an error makes its
    // channel known.
    if (IsChannelEnabledStack(channel)) line += "\n\n" + StackTrace();
    return line;
}

void Write(Severity severity, Channel channel, std::string_view format, FormatArguments arguments) {
    PelmorOSLog_LongLog(severity, GetOSString(channel, PathOf(severity).LineType, format, arguments));
}

}  // namespace PelmorLog
