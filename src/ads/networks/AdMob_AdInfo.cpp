/*
 * Carries an ad through its states: a fetch leads to Fetching, the SDK's answer to Available or
 * Unavailable, and display to Showing, which ends in a state that may fetch again. The base class
 * guards the transitions and queues callbacks for events that fit the current state, while the
 * card and video classes supply the SDK calls. A card gets a fresh SDK object after each showing;
 * the video works with the one the SDK owns.
 */
#include "ads/networks/AdMob_AdInfo.h"

#include "ads/manager/AdManager.h"
#include "ads/networks/PelmorAdServiceHandler_AdMob.h"
#include "foundation/log/PelmorLog.h"

namespace Pelmor::Ad {
namespace {

bool ShowIfLoaded(AdMobSdk::Ad* ad) {
    if (!ad || !ad->IsLoaded()) return false;
    ad->Show();
    return true;
}

}  // namespace

using enum AdState;

void AdMob_AdInfo::FetchAd() {
    // No event leads out of a state that may fetch, so the check holds while the lock is released.
    if (!ShouldFetchAd() || !CreateAdObject()) return;
    {
        // Fetching has to be set before the load begins, because AdCached and AdFailed accept an
        // answer only in that state and would drop one that came early.
        const auto lock = Handler.Lock();
        State = Fetching;
    }
    FetchAd_Internal();
}

bool AdMob_AdInfo::IsAdAvailable() const { return IsValid(false) && CanDisplayAd() && IsAdAvailable_Internal(); }

bool AdMob_AdInfo::DisplayAd() {
    // Showing is claimed before the SDK is called, so that events arriving during the call already
    // fit the state.
    if (!BeginShowing()) return false;
    if (DisplayAd_Internal()) return true;
    // No event will come for this ad, and a record that stayed in Showing would never fetch again.
    if (ChangeState(Showing, Show_Failed)) Reset();
    return false;
}

bool AdMob_AdInfo::DisplayAd_Internal() {
    PelmorLog::Error(AdManager::LogChannel, "AdMob (Plugin): DisplayAd_Internal {0}: {1} --- Not implemented", Type,
                     AdUnitID);
    return false;
}

void AdMob_AdInfo::AdCached() {
    const auto lock = Handler.Lock();
    if (ChangeState(Fetching, Available)) Queue(AdMobCallbackType::AdCached);
}

void AdMob_AdInfo::AdFailed(std::string_view error) {
    const auto lock = Handler.Lock();
    // A failed fetch keeps the SDK object, and the next fetch loads it again. A failed showing
    // drops it through Reset.
    if (ChangeState(Fetching, Unavailable)) {
        Queue(AdMobCallbackType::AdCacheFailed, error);
    } else if (ChangeState(Showing, Show_Failed)) {
        Reset();
        Queue(AdMobCallbackType::AdFailed, error);
    }
}

void AdMob_AdInfo::AdOpened() {
    const auto lock = Handler.Lock();
    if (State == Showing) Queue(AdMobCallbackType::AdOpened);
}

void AdMob_AdInfo::AdClicked() {
    const auto lock = Handler.Lock();
    if (State != Showing) return;
    WasClicked = true;
    Queue(AdMobCallbackType::AdClicked);
}

void AdMob_AdInfo::AdCompleted() {
    const auto lock = Handler.Lock();
    if (State == Showing) CompletedWatch = true;
}

void AdMob_AdInfo::AdWillLeaveApplication() {
    const auto lock = Handler.Lock();
    if (State == Showing) Queue(AdMobCallbackType::AdWillLeaveApplication);
}

void AdMob_AdInfo::AdDismissed() {
    const auto lock = Handler.Lock();
    // A click counts as a completed watch. A video that was neither finished nor clicked ends as
    // Showed_Incomplete.
    const bool complete = CompletedWatch || WasClicked;
    if (!ChangeState(Showing, complete ? Showed_Complete : Showed_Incomplete)) return;
    Reset();
    Queue(AdMobCallbackType::AdDismissed, {}, complete);
}

bool AdMob_AdInfo::ShouldFetchAd() const {
    const auto lock = Handler.Lock();
    // Leaves WaitingForFetch, Unavailable and the three states that end a showing as those from
    // which a fetch may start.
    return IsValid(true) && State != Fetching && State != Available && State != Showing;
}

bool AdMob_AdInfo::CanDisplayAd() const {
    const auto lock = Handler.Lock();
    return IsValid(true) && State == Available;
}

bool AdMob_AdInfo::ChangeState(AdState from, AdState to) {
    const auto lock = Handler.Lock();
    if (State != from) return false;
    State = to;
    return true;
}

bool AdMob_AdInfo::BeginShowing() {
    const auto lock = Handler.Lock();
    // CanDisplayAd takes the lock again while it is held here, so the lock must be one that a
    // thread can take more than once. Holding it throughout keeps the check and the change to
    // Showing in one step.
    if (!CanDisplayAd()) return false;
    State = Showing;
    WasClicked = false;
    // A card has nothing to watch to the end, so it counts as completed from the start; a video
    // has to earn this through AdCompleted.
    CompletedWatch = Type == AdType::Card;
    return true;
}

void AdMob_AdInfo::Queue(AdMobCallbackType callback, std::string_view error, bool complete) const {
    // Takes no lock itself, so the caller must already hold the handler's.
    Handler._Callbacks.QueueCallback(callback, Type, AdUnitID, error, complete);
}

bool AdMob_AdInfo_Card::CreateAdObject() {
    if (CurrentObject()) return true;
    const auto created = Handler._Sdk->CreateInterstitial(AdUnitID);
    if (!created) return false;
    // The listener is attached before the object is published and loaded, so no event of the load
    // can be missed.
    created->SetListener(Handler.MakeListener(Type));

    const auto lock = Handler.Lock();
    Interstitial = created;
    Handler._InterstitiaAdToInfolMap[created.get()] = this;
    return true;
}

void AdMob_AdInfo_Card::Reset() {
    const auto lock = Handler.Lock();
    if (!Interstitial) return;
    // The listener and the map entry go while the object is still held, since the map is keyed by
    // its raw address, which must not outlive it.
    Interstitial->SetListener({});
    Handler._InterstitiaAdToInfolMap.erase(Interstitial.get());
    Interstitial = nullptr;
}

void AdMob_AdInfo_Card::FetchAd_Internal() {
    AdMobSdk::Request request = Handler.MakeRequest();
    request.Keywords.emplace_back("game");
    request.Extras["color_bg"] = "9B30FF";
    // The local share keeps the object alive through the load, even if the other thread resets the
    // record meanwhile.
    if (const auto ad = CurrentObject()) ad->Load(request);
}

bool AdMob_AdInfo_Card::IsAdAvailable_Internal() const {
    const auto ad = CurrentObject();
    return ad && ad->IsLoaded();
}

// The temporary share lasts until the whole call has returned, which keeps the raw pointer valid
// while the ad is shown.
bool AdMob_AdInfo_Card::DisplayAd_Internal() { return ShowIfLoaded(CurrentObject().get()); }

std::shared_ptr<AdMobSdk::Interstitial> AdMob_AdInfo_Card::CurrentObject() const {
    const auto lock = Handler.Lock();
    return Interstitial;
}

void AdMob_AdInfo_Video::SetAdUnitID(const std::string& adUnitID) {
    const auto lock = Handler.Lock();
    // The ID set here is the one that the next load requests and that later callbacks carry.
    AdUnitID = adUnitID;
}

void AdMob_AdInfo_Video::FetchAd_Internal() { Handler._Sdk->GetRewardedVideo().Load(Handler.MakeRequest(), AdUnitID); }

bool AdMob_AdInfo_Video::IsAdAvailable_Internal() const { return Handler._Sdk->GetRewardedVideo().IsLoaded(); }

bool AdMob_AdInfo_Video::DisplayAd_Internal() { return ShowIfLoaded(&Handler._Sdk->GetRewardedVideo()); }

}  // namespace Pelmor::Ad
