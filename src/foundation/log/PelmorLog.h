#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/EnumNames.h"
#include "foundation/text/CompositeFormat.h"

/// The logger: lines on named channels, as "[channel]-WARN-text", handed to the platform's log. Main thread only.
/// A format holds "{0}", "{1}" and so on (see CompositeFormat.h); without arguments it is written unchanged.
namespace PelmorLog {

enum class EnabledState { Disabled = 0, Enabled = 1, EnabledStack = 2 };
ENUM_NAMES(EnabledState, Disabled, Enabled, EnabledStack)

/// A line without a channel is never enabled, and shows an empty name when forced.
using Channel = std::optional<std::string_view>;

/// The longest piece of a line that the platform's log takes, in UTF-16 code units.
inline constexpr size_t MaxLogLineLength = 1023;
inline constexpr std::string_view LogChannelConfigFilePath = "GameConfig/LogChannels";

/// Both enter a channel that is new as enabled.
bool IsChannelEnabled(Channel channel);
bool IsChannelEnabledStack(Channel channel);
/// Disabled for a channel that is new, which stays unknown.
EnabledState ChannelEnabledState(Channel channel);
void EnabledChannel(Channel channel, EnabledState state);
void EnabledAllChannels(EnabledState state);
std::vector<std::string> GetLogChannelKeys();
/// Replaces all channel states by those in the resource: a JSON object of channel to state name.
void LoadLogChannelConfig();

void Android_SetTag(std::string_view tag);

std::string GetOSString(Channel channel, std::string_view type, std::string_view format, FormatArguments arguments);
/// Writes one line, whatever the channel's state.
void Write(Severity severity, Channel channel, std::string_view format, FormatArguments arguments);

std::string BuildStringWithFormat(std::string_view format, const auto&... arguments) {
    return CompositeFormat(format, arguments...);
}

void ForceLog(Channel channel, std::string_view format, const auto&... arguments) {
    Write(Severity::Info, channel, format, MakeFormatArguments(arguments...));
}

void ForceWarn(Channel channel, std::string_view format, const auto&... arguments) {
    Write(Severity::Warning, channel, format, MakeFormatArguments(arguments...));
}

/// Errors appear whatever the channel's state.
void Error(Channel channel, std::string_view format, const auto&... arguments) {
    Write(Severity::Error, channel, format, MakeFormatArguments(arguments...));
}

void Log(Channel channel, std::string_view format, const auto&... arguments) {
    if (IsChannelEnabled(channel)) ForceLog(channel, format, arguments...);
}

void Warn(Channel channel, std::string_view format, const auto&... arguments) {
    if (IsChannelEnabled(channel)) ForceWarn(channel, format, arguments...);
}

void LogIf(bool condition, Channel channel, std::string_view format, const auto&... arguments) {
    if (condition) Log(channel, format, arguments...);
}

void WarnIf(bool condition, Channel channel, std::string_view format, const auto&... arguments) {
    if (condition) Warn(channel, format, arguments...);
}

void ErrorIf(bool condition, Channel channel, std::string_view format, const auto&... arguments) {
    if (condition) Error(channel, format, arguments...);
}

}  // namespace PelmorLog
