/*
 * Plays the AdMob SDK with placeholder cards. Load and Show both lead to Report, which calls the
 * ad's listener either inside the call or on the WorkerThread that AdMobStandIn owns and lends to
 * its ads as a plain pointer. What happens to a card arrives in ReportProgress, which translates
 * it into the SDK's events.
 */
#include "host/ads/AdMobStandIn.h"

#include <mutex>

#include "ads/sdk/AdMobSdk.h"
#include "host/ads/AdStandIns.h"
#include "host/ads/WorkerThread.h"

using namespace AdStandIns;

namespace {

using Event = AdMobSdk::Event;

constexpr AdService Network = AdService::AdMob;

/// What an interstitial and the rewarded video share. Only the listener is used on the SDK's thread.
template <class Interface, AdType Type>
class StandInAd : public Interface, public std::enable_shared_from_this<StandInAd<Interface, Type>> {
public:
    explicit StandInAd(WorkerThread* thread) : _Thread(thread) {}

    void SetListener(AdMobSdk::Ad::Listener listener) override {
        const std::lock_guard lock(_ListenerMutex);
        _Listener = std::move(listener);
    }

    // A fault that is set after loading hides the ad, and lifting the fault brings it back without
    // another Load.
    bool IsLoaded() const override { return _IsLoaded && HasAds(Network); }

    void Show() override {
        // One load serves one Show, even if the card then fails to open.
        _IsLoaded = false;
        // The callback shares ownership of the ad, so the ad outlives a program that lets go of it
        // while the card is open.
        AdStandIns::Show(Network, Type,
                         [self = this->shared_from_this()](Progress step) { self->ReportProgress(step); });
    }

protected:
    void LoadPlaceholder() {
        // Set before the report, so that a listener called inside Load already finds the right
        // IsLoaded.
        _IsLoaded = HasAds(Network);
        _IsLoaded ? Report(Event::Loaded) : Report(Event::FailedToLoad, "There is no placeholder");
    }

private:
    void ReportProgress(Progress progress) {
        // A card that fails is reported as a failed load, even if it had opened before, and no
        // Closed follows.
        if (progress == Progress::Failed) return Report(Event::FailedToLoad, "The placeholder failed");
        // The order matters to listeners: a completed video gives Rewarded and then Closed, one
        // closed early gives Closed alone. Opening a video gives Opening and then Started.
        if (Type == AdType::Video && progress == Progress::Completed) Report(Event::Rewarded);
        Report(progress == Progress::Opened ? Event::Opening : Event::Closed);
        if (Type == AdType::Video && progress == Progress::Opened) Report(Event::Started);
    }

    void Report(Event event, const std::optional<std::string>& message = std::nullopt) {
        // The listener is looked up on delivery, so one that was replaced in the meantime doesn't
        // get the event. The captures are copies because the task may run after Report has
        // returned.
        const auto deliver = [self = this->shared_from_this(), event, message] {
            if (const AdMobSdk::Ad::Listener listener = self->CurrentListener()) listener(*self, event, message);
        };
        _Thread ? _Thread->Post(deliver) : deliver();
    }

    AdMobSdk::Ad::Listener CurrentListener() {
        // Returning a copy frees the lock before the listener runs. A listener that calls
        // SetListener would otherwise lock the same mutex twice.
        const std::lock_guard lock(_ListenerMutex);
        return _Listener;
    }

    WorkerThread* const _Thread;
    bool _IsLoaded = false;
    std::mutex _ListenerMutex;
    AdMobSdk::Ad::Listener _Listener;
};

class StandInInterstitial : public StandInAd<AdMobSdk::Interstitial, AdType::Card> {
public:
    using StandInAd::StandInAd;
    void Load(const AdMobSdk::Request&) override { LoadPlaceholder(); }
};

class StandInVideo : public StandInAd<AdMobSdk::RewardedVideo, AdType::Video> {
public:
    using StandInAd::StandInAd;
    void Load(const AdMobSdk::Request&, const std::string&) override { LoadPlaceholder(); }
};

class AdMobStandIn : public AdMobSdk {
public:
    explicit AdMobStandIn(bool hasOwnThread) : _Thread(hasOwnThread ? std::make_unique<WorkerThread>() : nullptr) {}

    void Start(const std::string&) override {}
    std::shared_ptr<Interstitial> CreateInterstitial(const std::string&) override {
        return std::make_shared<StandInInterstitial>(_Thread.get());
    }
    RewardedVideo& GetRewardedVideo() override { return *_Video; }

private:
    // It has to stay above _Video, whose initializer takes its pointer. Null makes the ads report
    // inside the call.
    const std::unique_ptr<WorkerThread> _Thread;
    const std::shared_ptr<StandInVideo> _Video = std::make_shared<StandInVideo>(_Thread.get());
};

}  // namespace

void InstallAdMobSdk(bool hasOwnThread) { *AdMobSdk::Installed = std::make_unique<AdMobStandIn>(hasOwnThread); }
