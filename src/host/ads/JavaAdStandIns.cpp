/*
 * Answers the Java ad calls for several networks, each ad being named by network, type and ad
 * space. Starting and fetching report their outcome in JSON messages; availability is a return
 * value, and a display gives both. FilledSlots ties the calls together: Fetch adds a slot,
 * IsAvailable looks for it and Display removes it, so an ad has to be fetched anew for each
 * display.
 */
#include "host/ads/JavaAdStandIns.h"

#include <compare>
#include <set>

#include "ads/sdk/AdReplies.h"
#include "engine/core/RunLocal.h"
#include "engine/java/JavaRuntime.h"
#include "engine/records/RecordJson.h"
#include "host/ads/AdStandIns.h"

using namespace AdStandIns;
using namespace Pelmor::Ad::AdReplies;

namespace {

/// Where a network keeps the next ad of one type and ad space.
struct Slot {
    AdService Network;
    AdType Type = AdType::Card;
    std::string Id;

    // std::set needs this order. Two slots are the same only if network, type and id all agree.
    auto operator<=>(const Slot&) const = default;
};

struct Reply {
    std::string Network, Type, Id, Completed, Error;

    void Fields(auto& field) {
        field(_Network_KeyName, Network);
        field(_Type_KeyName, Type);
        field(_AdSpace_KeyName, Id);
        field(_Completed_KeyName, Completed);
        field(_Error_KeyName, Error);
    }
};

RunLocal<std::set<Slot>> FilledSlots;
RunLocal<bool> IsVerbose;

void Send(std::string operation, const Slot& slot, bool completed = false, std::string error = "") {
    const Reply reply = {std::string(NameOf(slot.Network)), std::string(NameOf(slot.Type)), slot.Id,
                         completed ? "true" : "false", std::move(error)};
    JavaRuntime::Current().SendMessage(std::string(ReceiverName), std::move(operation), RecordJson::Write(reply));
}

bool Start(AdService network) {
    // A refusal shows only in the message's "completed" value, since the call returns true either
    // way. The slot has just a network, so the reply carries the type Card and an empty id.
    Send("Callback_ServiceInitializeCompleted", {network}, CanStart(network));
    return true;
}

void Fetch(const Slot& slot) {
    if (!HasAds(slot.Network)) return Send("Callback_AdFailedToReceive", slot);
    // insert tells whether the slot was empty. Fetching a filled slot again sends no message.
    if (FilledSlots->insert(slot).second) Send("Callback_AdReceived", slot);
}

// The set alone doesn't decide: a fault set after the fetch hides the ad, but the slot stays
// filled and counts again once the fault is lifted.
bool IsAvailable(const Slot& slot) { return FilledSlots->contains(slot) && HasAds(slot.Network); }

bool Display(const Slot& slot) {
    if (!IsAvailable(slot)) return false;
    // Emptied before the fault is looked at, so a refused display uses up the ad too.
    FilledSlots->erase(slot);
    if (FaultOf(slot.Network) == Fault::RefusesToShow) return false;
    // The slot is copied because the card reports its ending after Display has returned. If the
    // card can't open, Callback_AdFailed is sent and Display still returns true.
    Show(slot.Network, slot.Type, [slot](Progress progress) {
        switch (progress) {
            case Progress::Opened: return Send("Callback_AdOpened", slot);
            case Progress::Completed: return Send("Callback_AdDismissed", slot, true);
            case Progress::ClosedEarly: return Send("Callback_AdDismissed", slot, false);
            case Progress::Failed: return Send("Callback_AdFailed", slot, false, "The placeholder failed");
        }
    });
    return true;
}

void DefineSlotMethod(JavaObject& handler, std::string name, auto method) {
    // The numbers are cast straight to the enums, so callers have to use the enums' own numbering.
    // The Java method returns what `method` returns: nothing for Fetch, a bool for the other two.
    handler.Define(std::move(name), [method](int network, int type, const std::string& id) {
        return method(Slot{static_cast<AdService>(network), static_cast<AdType>(type), id});
    });
}

}  // namespace

void InstallJavaAdClasses(JavaRuntime& java) {
    using Text = const std::string&;
    java.DefineClass("com.pelmor.ad.PASH_AppLovin").Define("Initialize", [](Text, bool, bool, bool, bool) {
        return Start(AdService::AppLovin);
    });
    java.DefineClass("com.pelmor.ad.PASH_Chartboost").Define("Initialize", [](Text, Text, bool, bool, bool, bool) {
        return Start(AdService::Chartboost);
    });
    java.DefineClass("com.pelmor.ad.PASH_Facebook").Define("Initialize", [](Text, bool, bool, bool, bool, Text) {
        return Start(AdService::Facebook);
    });

    JavaObject& handler = java.DefineClass("com.pelmor.ad.PASH_Handler");
    DefineSlotMethod(handler, "PASH_FetchAd", Fetch);
    DefineSlotMethod(handler, "PASH_IsAdAvailable", IsAvailable);
    DefineSlotMethod(handler, "PASH_DisplayAd", Display);
    // Consent has no effect on placeholders, so the call just reports success.
    handler.Define("PASH_ReapplyConsent", [](int, bool, bool) { return true; });
    handler.Define("PASH_SetVerboseLogging", [](bool verbose) { *IsVerbose = verbose; });
    handler.Define("PASH_GetVerboseLogging", [] { return *IsVerbose; });
}
