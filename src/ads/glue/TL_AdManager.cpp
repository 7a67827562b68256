/*
 * Connects the game to the ad manager and the placement manager. ApplyConfiguration hands both the
 * remote configuration, then Initialize starts the networks and subscribes to the placement
 * events. ShowAdPlacement stores the caller's two callbacks. If an ad was granted, the manager's
 * events run them; if not, the opening one runs at once and a routine ends the request a frame
 * later. Each callback is taken out of its member before it runs, so it runs at most once for a
 * request.
 */
#include "ads/glue/TL_AdManager.h"

#include <utility>

#include "ads/Listening.h"
#include "ads/glue/TL_AdAnalytics.h"
#include "ads/manager/AdManager.h"
#include "ads/placements/AdPlacementManager.h"
#include "app/GlobalData.h"
#include "app/audio/AudioSystem.h"
#include "foundation/device/PelmorLocaleManager.h"
#include "foundation/device/PelmorNetworkHelper.h"
#include "foundation/versions/BuildInfo.h"
#include "platform/config/RemoteConfig.h"
#include "ui/screens/TL_UIManager.h"

using namespace Pelmor::Ad;
using Pelmor::RemoteConfig::RemoteConfig;

namespace {

std::string OverrideValue(const std::string& key) { return RemoteConfig::GetInstance().GetStringValue(key); }

void OverrideGlobalAdPlacementCondition(std::string_view name) {
    const std::string json = OverrideValue(AdPlacementManager::GetGlobalConditionRemoteConfigKey(name));
    // An empty string counts as no override and leaves the condition as configured. The two
    // functions below follow the same rule.
    if (!json.empty()) AdPlacementManager::Instance().OverrideGlobalCondition(name, json);
}

void OverrideAdPlacement(std::string_view key) {
    const std::string json = OverrideValue(AdPlacementManager::GetPlacementRemoteConfigKey(key));
    if (!json.empty()) AdPlacementManager::Instance().OverridePlacement(key, json);
}

void OverrideAdPlacementCondition(std::string_view key, std::string_view name) {
    const std::string json = OverrideValue(AdPlacementManager::GetPlacementConditionRemoteConfigKey(key, name));
    if (!json.empty()) AdPlacementManager::Instance().OverridePlacementCondition(key, name, json);
}

void ReturnToGame() {
    const GlobalData& game = GlobalData::Singletons();
    // This is also reached after requests that got no ad and so never paused the audio.
    if (game.Audio->IsPaused()) game.Audio->Resume();
    // The dialog shares the blocker, and hides it when it closes.
    const Pelmor::KGUI::BasicDialog* dialog = game.UIMgr()->Dialog();
    if (!dialog || !dialog->IsOpen()) game.UIMgr()->ShowFullScreenBlocker(false);
}

}  // namespace

void TL_AdManager::ApplyConfiguration(RemoteConfig& config) {
    AdManager::GetInstance().ProcessConfigurationData(Pelmor::Utilities::BuildInfo::Instance().AppVersion,
                                                      PelmorLocaleManager::GetCurrentLocale(),
                                                      config.GetStringValue(AdManager::RemoteConfigKey));
    AdPlacementManager& placements = AdPlacementManager::Instance();
    placements.Initialize(config.GetStringValue(AdPlacementManager::RemoteConfigKey));
    // The overrides are laid over what Initialize has just read, so they must come after it.
    placements.ApplyOverrides(OverrideGlobalAdPlacementCondition, OverrideAdPlacement, OverrideAdPlacementCondition);
}

void TL_AdManager::Initialize() {
    const AdConsent consent = {.RequirePrivacyCompliantNetworks = false, .HasConsent = true, .IsAgeRestricted = false};
    AdManager::GetInstance().InitializeAdServicesStaggered(
        AdServicePlatform::Android, consent, {std::string(FreeVideo_AdSpaceName)},
        {std::string(_Interstitial_AdSpaceName)}, _PelmorAdInitDefaultFile);
    // Hooking again does not double the events, because SetListening removes a listener before
    // adding it.
    HookEvents();
}

void TL_AdManager::ShowAdPlacement(std::string_view placement, FinishedCallback finished, OpenedCallback opened) {
    // The callbacks are stored before ShowPlacement is called, since the event handlers take them
    // from these members, even if an event comes during that call.
    _OnAdPlacementFinishedCallback = std::move(finished);
    _OnAdPlacementOpenedCallback = std::move(opened);
    const bool isOnline = PelmorNetworkHelper::CheckNetworkStatus();
    // When the device is offline, ShowPlacement is not called at all.
    _IsRequestShown = isOnline && AdPlacementManager::Instance().ShowPlacement(placement);
    // The audio pauses as soon as the ad is granted, while the blocker waits for the opened event.
    if (_IsRequestShown) return GlobalData::Singletons().Audio->Pause();

    FireAdPlacementOpenedEvent();
    // The placement is copied into a string, because the routine goes on after this call has
    // returned and the caller's view may be gone by then.
    StartRoutine(DelayedAdPlacementFinished(std::string(placement), !isOnline, isOnline));
}

bool TL_AdManager::IsVideoAdAvailable() {
    return AdManager::GetInstance().IsAdAvailable(AdType::Video, FreeVideo_AdSpaceName);
}

void TL_AdManager::FireAdPlacementOpenedEvent() {
    // The member is emptied before the call. If the callback makes a new request, that request's
    // own callback stays in the member and is not wiped afterwards.
    if (const OpenedCallback opened = std::exchange(_OnAdPlacementOpenedCallback, nullptr)) opened();
}

bool TL_AdManager::VerboseLogging() const { return AdManager::GetVerboseLogging(); }

void TL_AdManager::SetVerboseLogging(bool verbose) { AdManager::SetVerboseLogging(verbose); }

void TL_AdManager::ListenToPlacements(bool listens) {
    AdPlacementManager& placements = AdPlacementManager::Instance();
    SetListening(listens, placements.OnAdAvailableEvent, TL_AdAnalytics::LogAdAvailability);
    SetListening(listens, placements.OnFetchEvent, TL_AdAnalytics::LogAdFetch);
    SetListening(listens, placements.OnAdPlacementClickedEvent, TL_AdAnalytics::OnAdPlacementClicked);
    // The opened and finished events go to this component, because they run the caller's callbacks
    // and change the audio and the blocker. The others go straight to analytics.
    SetListening(listens, placements.OnAdPlacementOpenedEvent, {this, &TL_AdManager::OnAdPlacementOpened});
    SetListening(listens, placements.OnAdPlacementFailedEvent, TL_AdAnalytics::OnAdPlacementFailed);
    SetListening(listens, placements.OnAdPlacementFailedToReceiveEvent, TL_AdAnalytics::OnAdPlacementFailedToReceive);
    SetListening(listens, placements.OnAdPlacementDismissedEvent, TL_AdAnalytics::OnAdPlacementDismissed);
    SetListening(listens, placements.OnAdPlacementFinishedEvent, {this, &TL_AdManager::OnAdPlacementFinished});
}

void TL_AdManager::OnAdPlacementOpened(std::string_view placement, AdService service, AdType type,
                                       std::string_view adSpace) {
    FireAdPlacementOpenedEvent();
    TL_AdAnalytics::OnAdPlacementOpened(placement, service, type, adSpace);
    GlobalData::Singletons().UIMgr()->ShowFullScreenBlocker(true);
}

void TL_AdManager::OnAdPlacementFinished(std::string_view /*placement*/, bool failed, bool completed) {
    // Taken out first, because the callbacks below may start a new request, whose own callback
    // must stay in the member until that request ends.
    const FinishedCallback finished = std::exchange(_OnAdPlacementFinishedCallback, nullptr);
    // An ad may fail without ever opening, and the caller may be waiting for the opening to show its next screen.
    FireAdPlacementOpenedEvent();
    if (finished) finished(failed, completed);
    // This is tested after the callback, which may have started another placement. In that case
    // the audio stays paused and the blocker stays up for the next ad.
    if (!AdPlacementManager::Instance().HasActivePlacement()) ReturnToGame();
}

Routine TL_AdManager::DelayedAdPlacementFinished(std::string placement, bool failed, bool completed) {
    // The wait lets ShowAdPlacement return to its caller before the finished callback runs.
    co_await NextFrame();
    // A request made since then, if it got an ad, must end with that ad's outcome and not with this one.
    if (!_IsRequestShown) OnAdPlacementFinished(placement, failed, completed);
}
