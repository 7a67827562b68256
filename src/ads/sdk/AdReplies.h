#pragma once

#include <string_view>

/// The Java ad classes answer by messages to the ad manager's object. Each is the text of a JSON object.
namespace Pelmor::Ad::AdReplies {

inline constexpr std::string_view ReceiverName = "PelmorAdManager";

inline constexpr std::string_view _Network_KeyName = "N";
inline constexpr std::string_view _Type_KeyName = "T";
inline constexpr std::string_view _AdSpace_KeyName = "P";  ///< The network's own id of it.
inline constexpr std::string_view _Completed_KeyName = "C";
inline constexpr std::string_view _Error_KeyName = "E";

}  // namespace Pelmor::Ad::AdReplies
