#pragma once

namespace Pelmor::Ad {

/// What the networks may do with the user's data.
struct AdConsent {
    bool AllowsPersonalisedAds() const { return HasConsent && !IsAgeRestricted; }
    /// Otherwise only those that are privacy-compliant may start and serve.
    bool AllowsAnyNetwork() const { return AllowsPersonalisedAds() && !RequirePrivacyCompliantNetworks; }
    bool operator==(const AdConsent&) const = default;

    bool RequirePrivacyCompliantNetworks = false;
    bool HasConsent = true;
    bool IsAgeRestricted = false;
};

}  // namespace Pelmor::Ad
