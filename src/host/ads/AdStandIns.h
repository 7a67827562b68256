#pragma once

#include <functional>

#include "ads/sdk/AdTypes.h"

class JavaRuntime;

/// Stand-ins for the five ad networks. They contact nobody, and all show the same placeholder card over the game.
namespace AdStandIns {

using Pelmor::Ad::AdService;
using Pelmor::Ad::AdType;

/// What a network does wrong, to see how the game copes.
enum class Fault {
    None,
    RefusesToStart,
    HasNoAd,
    RefusesToShow,  ///< Inside the display call, where the network's interface has a way to say so.
    FailsBeforeOpening,
    FailsAfterOpening,
};
ENUM_NAMES(Fault, None, RefusesToStart, HasNoAd, RefusesToShow, FailsBeforeOpening, FailsAfterOpening)

/// How an ad goes: it opens unless it fails first, and then ends in one of the other three ways.
enum class Progress { Opened, Completed, ClosedEarly, Failed };
using ProgressCallback = std::function<void(Progress)>;

/// Without a thread of its own, the AdMob stand-in reports at once, so that a run can be repeated frame for frame.
void Install(JavaRuntime& java, bool adMobHasOwnThread);

/// It holds until it is changed, or to the end of the run.
void SetFault(AdService network, Fault fault);
Fault FaultOf(AdService network);
bool CanStart(AdService network);
bool HasAds(AdService network);

void Show(AdService network, AdType type, const ProgressCallback& report);

}  // namespace AdStandIns
