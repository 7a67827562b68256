#pragma once

#include <string_view>

// Why a display failed, as the ad manager's failed event tells it. A network may give texts of its own too.
namespace Pelmor::Ad {

inline constexpr std::string_view AdError_ServiceNotFound = "ServiceNotFound";
inline constexpr std::string_view AdError_ServiceDisabled = "ServiceDisabled";
inline constexpr std::string_view AdError_NotPrivacyCompliant = "NotPrivacyCompliant";
inline constexpr std::string_view AdError_NoConnection = "NoConnection";
inline constexpr std::string_view AdError_InvalidType = "InvalidType";
inline constexpr std::string_view AdError_AdNotAvailable = "AdNotAvailable";
inline constexpr std::string_view AdError_ProviderInternal = "ProviderInternal";
inline constexpr std::string_view AdError_MissingImplementation = "MissingImplementation";
inline constexpr std::string_view AdError_ClassNotFound = "ClassNotFound";
inline constexpr std::string_view AdError_VideoAdsDisabled = "VideoAdsDisabled";
inline constexpr std::string_view AdError_CardAdsDisabled = "CardAdsDisabled";
inline constexpr std::string_view AdError_NotInitialized = "NotInitialized";

}  // namespace Pelmor::Ad
