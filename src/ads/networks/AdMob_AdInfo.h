#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ads/networks/AdMobCallbackQueue.h"
#include "ads/sdk/AdMobSdk.h"

namespace Pelmor::Ad {

class PelmorAdServiceHandler_AdMob;

enum class AdState {
    WaitingForFetch = 0,
    Fetching = 1,
    Available = 2,
    Unavailable = 3,
    Showing = 4,
    Showed_Complete = 5,
    Showed_Incomplete = 6,
    Show_Failed = 7,
};

/// Follows one AdMob ad unit from its fetch to its end. The main thread fetches and displays, and the SDK's thread
/// brings the events; each takes the handler's lock for a change of state, and neither holds it while the SDK loads or
/// shows.
class AdMob_AdInfo {
public:
    AdMob_AdInfo(PelmorAdServiceHandler_AdMob& handler, AdType type, std::string adUnitID)
        : Handler(handler), Type(type), AdUnitID(std::move(adUnitID)) {}
    virtual ~AdMob_AdInfo() = default;

    void FetchAd();
    bool IsAdAvailable() const;
    /// False when nothing is shown.
    bool DisplayAd();

    /// An event that doesn't fit the record's state changes nothing.
    void AdCached();
    void AdFailed(std::string_view error);
    void AdOpened();
    void AdClicked();
    void AdCompleted();
    void AdWillLeaveApplication();
    void AdDismissed();

protected:
    virtual bool IsValid(bool /*fetching*/) const { return true; }
    virtual bool CreateAdObject() { return true; }
    virtual void Reset() {}
    virtual void FetchAd_Internal() {}
    virtual bool IsAdAvailable_Internal() const { return true; }
    virtual bool DisplayAd_Internal();

    PelmorAdServiceHandler_AdMob& Handler;
    const AdType Type;
    std::string AdUnitID;

private:
    bool ShouldFetchAd() const;
    bool CanDisplayAd() const;
    /// False, with nothing changed, unless the record is in the first state.
    bool ChangeState(AdState from, AdState to);
    bool BeginShowing();
    void Queue(AdMobCallbackType callback, std::string_view error = {}, bool complete = false) const;

    AdState State = AdState::WaitingForFetch;
    bool CompletedWatch = false;
    bool WasClicked = false;
};

/// An interstitial. Its SDK object serves for one ad.
class AdMob_AdInfo_Card : public AdMob_AdInfo {
public:
    AdMob_AdInfo_Card(PelmorAdServiceHandler_AdMob& handler, std::string adUnitID)
        : AdMob_AdInfo(handler, AdType::Card, std::move(adUnitID)) {}

private:
    bool IsValid(bool fetching) const override { return fetching || CurrentObject(); }
    bool CreateAdObject() override;
    void Reset() override;
    void FetchAd_Internal() override;
    bool IsAdAvailable_Internal() const override;
    bool DisplayAd_Internal() override;

    /// A share of it, which outlasts a reset by the other thread.
    std::shared_ptr<AdMobSdk::Interstitial> CurrentObject() const;

    std::shared_ptr<AdMobSdk::Interstitial> Interstitial;
};

/// The SDK's one rewarded video, which serves every ad unit in turn.
class AdMob_AdInfo_Video : public AdMob_AdInfo {
public:
    explicit AdMob_AdInfo_Video(PelmorAdServiceHandler_AdMob& handler) : AdMob_AdInfo(handler, AdType::Video, "") {}

    void SetAdUnitID(const std::string& adUnitID);

private:
    void FetchAd_Internal() override;
    bool IsAdAvailable_Internal() const override;
    bool DisplayAd_Internal() override;
};

}  // namespace Pelmor::Ad
