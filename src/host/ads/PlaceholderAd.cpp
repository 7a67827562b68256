/*
 * Puts a card on screen in place of an ad and reports how it ends. Open creates and fills it,
 * OnUpdate advances its clock except while the application is paused, and a completed video, a due
 * failure and the close button all lead to End.
 */
#include "host/ads/PlaceholderAd.h"

#include <cmath>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/resources/Resources.h"

using AdStandIns::Progress;

PlaceholderAd* PlaceholderAd::Open(std::string_view network, AdStandIns::AdType type,
                                   AdStandIns::ProgressCallback onEnd) {
    const auto card = Resources::Load<ObjectTemplate>("Ads/Placeholder");
    // Checked on the prototype, so that an unfit template leaves no stray object in the scene.
    if (!card || !card->Prototype().GetComponent<PlaceholderAd>()) {
        Console::Error("The template Ads/Placeholder is missing, or has no PlaceholderAd");
        return nullptr;
    }
    PlaceholderAd* ad = card->Instantiate().GetComponent<PlaceholderAd>();
    ad->_OnEnd = std::move(onEnd);
    ad->_IsVideo = type == AdStandIns::AdType::Video;
    ad->_Network->SetValue(network);
    ad->_VideoPart->SetActive(ad->_IsVideo);
    ad->_InterstitialPart->SetActive(!ad->_IsVideo);
    ad->_Close->OnClick.Add({ad, &PlaceholderAd::OnClose});
    if (ad->_IsVideo) ad->ShowTime();
    return ad;
}

void PlaceholderAd::OnUpdate() {
    if (_IsPaused) return;
    _Elapsed += Time::Delta();
    // Tested before the video's end, so that if both fall in one frame, End runs once, with
    // Failed.
    if (_FailsAt && _Elapsed >= *_FailsAt) return End(Progress::Failed);
    if (!_IsVideo) return;
    _Elapsed >= VideoSeconds ? End(Progress::Completed) : ShowTime();
}

void PlaceholderAd::ShowTime() {
    const float fraction = _Elapsed / VideoSeconds;
    // Rounded up, so that 0 doesn't show while the video runs: after 1.2 of 5 seconds it reads 4,
    // and the fraction is 0.24.
    _Countdown->SetValue(std::to_string(static_cast<int>(std::ceil(VideoSeconds - _Elapsed))));
    _Progress->AnchorMax.x = fraction;
    _Boat->AnchorMin.x = _Boat->AnchorMax.x = fraction;
}

void PlaceholderAd::OnClose() { End(_IsVideo ? Progress::ClosedEarly : Progress::Completed); }

void PlaceholderAd::End(Progress how) {
    Object().SetActive(false);
    Object().Destroy();
    // Last, with the card already hidden, so that a callback may open the next ad at once.
    _OnEnd(how);
}
