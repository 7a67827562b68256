#include "host/ads/AdStandIns.h"

#include "engine/core/RunLocal.h"
#include "engine/resources/ComponentRegistry.h"
#include "host/ads/AdMobStandIn.h"
#include "host/ads/JavaAdStandIns.h"
#include "host/ads/KestanAdsStandIn.h"
#include "host/ads/PlaceholderAd.h"

namespace AdStandIns {
namespace {

constexpr float SecondsUntilFailure = 1;

RunLocal<Pelmor::Ad::PerNetwork<Fault>> Faults;

}  // namespace

void Install(JavaRuntime& java, bool adMobHasOwnThread) {
    ComponentRegistry::Add<PlaceholderAd>("PlaceholderAd");
    InstallJavaAdClasses(java);
    InstallAdMobSdk(adMobHasOwnThread);
    InstallKestanAdsSdk();
}

void SetFault(AdService network, Fault fault) { (*Faults)[network] = fault; }

Fault FaultOf(AdService network) { return (*Faults)[network]; }

bool CanStart(AdService network) { return FaultOf(network) != Fault::RefusesToStart; }

bool HasAds(AdService network) { return CanStart(network) && FaultOf(network) != Fault::HasNoAd; }

void Show(AdService network, AdType type, const ProgressCallback& report) {
    const Fault fault = FaultOf(network);
    if (fault == Fault::RefusesToShow || fault == Fault::FailsBeforeOpening) return report(Progress::Failed);
    // The card keeps the callback for its ending, while Opened is reported below, once the card
    // exists. With FailsAfterOpening the callback hears Opened and, a second later, Failed, unless
    // the card is closed sooner.
    PlaceholderAd* card = PlaceholderAd::Open(NameOf(network), type, report);
    if (!card) return report(Progress::Failed);
    if (fault == Fault::FailsAfterOpening) card->FailAfter(SecondsUntilFailure);
    report(Progress::Opened);
}

}  // namespace AdStandIns
