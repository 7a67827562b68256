#pragma once

#include <array>
#include <cstddef>

#include "engine/core/EnumNames.h"

namespace Pelmor::Ad {

/// A rewarded video, or an interstitial.
enum class AdType { Video = 0, Card = 1 };
ENUM_NAMES(AdType, Video, Card)

/// An ad network. The Java side knows the networks and the ad types by these numbers.
enum class AdService {
    Unknown = -1,
    Chartboost = 0,
    KestanAds = 1,
    AdMob = 2,
    AppLovin = 3,
    Facebook = 4,
    AdServiceCount = 5
};
ENUM_NAMES(AdService, Unknown, Chartboost, KestanAds, AdMob, AppLovin, Facebook, AdServiceCount)

enum class AdServicePlatform { iOS = 0, Android = 1, Kindle = 2, AdServicePlatformCount = 3 };
ENUM_NAMES(AdServicePlatform, iOS, Android, Kindle, AdServicePlatformCount)

/// The networks, in the order in which they are always walked.
inline constexpr std::array AdNetworks = {AdService::Chartboost, AdService::KestanAds, AdService::AdMob,
                                          AdService::AppLovin, AdService::Facebook};

constexpr bool IsNetwork(AdService service) {
    return service > AdService::Unknown && service < AdService::AdServiceCount;
}

constexpr bool IsVideoOrCard(AdType type) { return type == AdType::Video || type == AdType::Card; }

/// Of a pair of values, the one for that type.
template <class T>
constexpr T& OfType(AdType type, T& video, T& card) {
    return type == AdType::Video ? video : card;
}

/// One value for each network.
template <class T>
class PerNetwork {
public:
    /// Throws std::out_of_range for what is no network.
    T& operator[](AdService service) { return _Values.at(static_cast<size_t>(service)); }
    const T& operator[](AdService service) const { return _Values.at(static_cast<size_t>(service)); }

    auto begin() const { return _Values.begin(); }
    auto end() const { return _Values.end(); }

private:
    std::array<T, AdNetworks.size()> _Values{};
};

}  // namespace Pelmor::Ad
