#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/RunLocal.h"

/// What the program needs of the AdMob network's SDK. It is called on the main thread, and may report on any.
class AdMobSdk {
public:
    struct Request {
        std::vector<std::string> Keywords;
        std::map<std::string, std::string> Extras;
    };

    /// Only a rewarded video reports Started and Rewarded.
    enum class Event { Loaded, FailedToLoad, Opening, Started, Rewarded, Closed, LeavingApplication };

    class Ad {
    public:
        /// FailedToLoad may come with a message, and also tells of an ad that fails while it is shown.
        using Listener = std::function<void(const Ad& sender, Event event, const std::optional<std::string>& message)>;

        virtual ~Ad() = default;

        /// An empty one stops the reports, but for one that is already under way. A listener may call this itself, and
        /// may let go of the sender.
        virtual void SetListener(Listener listener) = 0;
        virtual bool IsLoaded() const = 0;
        virtual void Show() = 0;
    };

    class Interstitial : public Ad {
    public:
        virtual void Load(const Request& request) = 0;
    };

    class RewardedVideo : public Ad {
    public:
        virtual void Load(const Request& request, const std::string& adUnitId) = 0;
    };

    /// None on a device without the SDK.
    static inline RunLocal<std::unique_ptr<AdMobSdk>> Installed;

    virtual ~AdMobSdk() = default;

    virtual void Start(const std::string& appId) = 0;
    virtual std::shared_ptr<Interstitial> CreateInterstitial(const std::string& adUnitId) = 0;
    /// There is only one.
    virtual RewardedVideo& GetRewardedVideo() = 0;
};
