#pragma once

// Codes come in families of a thousand, and within those in groups of a hundred.
namespace PelmorErrorHandler {

inline constexpr int BundleErrors = 2000;
inline constexpr int BundleGenericErrors = 2000;
inline constexpr int BundleGenericNotEnoughSpaceError = 2001;
inline constexpr int BundleGenericShippedCorruptError = 2002;
inline constexpr int BundleGenericDownloadCorruptError = 2003;
inline constexpr int BundleContentUpdateErrors = 2200;
inline constexpr int BundleContentUpdateDownloadFailedError = 2201;
inline constexpr int BundleHUDErrors = 2600;
inline constexpr int BundleHUDDefaultFailedToLoad = 2601;
inline constexpr int BundleHUDDefaultBundleInfoDoesNotExist = 2602;
inline constexpr int BundleHUDDefaultLoadedAsNull = 2603;

inline constexpr int GameServicesErrors = 3000;
inline constexpr int GameServicesGenericErrors = 3000;
inline constexpr int GameServicesGenericNotSupportedError = 3001;
inline constexpr int GameServicesGenericNotSignedInError = 3002;
inline constexpr int GameServicesNoConsentError = 3003;
inline constexpr int GameServicesFriendsErrors = 3100;
inline constexpr int GameServicesFriendsNotSupportedError = 3101;
inline constexpr int GameServicesFriendsNoConsentError = 3102;
inline constexpr int GameServicesAchievementsErrors = 3200;
inline constexpr int GameServicesAchievementsNotSupportedError = 3201;
inline constexpr int GameServicesAchievementsNoConsentError = 3202;
inline constexpr int GameServicesLeaderboardErrors = 3300;
inline constexpr int GameServicesLeaderboardNotSupportedError = 3301;
inline constexpr int GameServicesLeaderboardsNoConsentError = 3302;

inline constexpr int NetworkErrors = 5000;
inline constexpr int NetworkGenericErrors = 5000;
inline constexpr int NetworkGenericNetworkUnavailableError = 5001;

inline constexpr int SharingErrors = 9000;
inline constexpr int SharingGenericErrors = 9000;
inline constexpr int SharingNotSupported = 9001;
inline constexpr int SharingNoConsent = 9002;

inline constexpr int ShippedConfigErrors = 10000;
inline constexpr int ShippedConfigGenericErrors = 10000;
inline constexpr int ShippedConfigLoadFailedError = 10001;
inline constexpr int ShippedConfigWriteCacheUnhandledError = 10002;
inline constexpr int ShippedConfigCorruptError = 10003;
inline constexpr int ShippedConfigParseFailedError = 10004;
inline constexpr int ShippedConfigWriteCacheNotEnoughSpaceError = 10005;
inline constexpr int ShippedConfigWriteCachePermissionsError = 10006;

}  // namespace PelmorErrorHandler
