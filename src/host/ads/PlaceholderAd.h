#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "host/ads/AdStandIns.h"

/// The card that stands for an advertisement, over everything else. As an interstitial it waits to be closed; as a
/// video it counts down and closes by itself, and closing it sooner forfeits the reward.
class PlaceholderAd : public Component {
public:
    static constexpr float VideoSeconds = 5;

    /// `onEnd` is called once. None when the card's template doesn't load.
    static PlaceholderAd* Open(std::string_view network, AdStandIns::AdType type, AdStandIns::ProgressCallback onEnd);

    void FailAfter(float seconds) { _FailsAt = seconds; }

    void Fields(auto& field) {
        field("Network", _Network);
        field("Close", _Close);
        field("InterstitialPart", _InterstitialPart);
        field("VideoPart", _VideoPart);
        field("Countdown", _Countdown);
        field("Progress", _Progress);
        field("Boat", _Boat);
    }

private:
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override { _IsPaused = paused; }

    void ShowTime();
    void OnClose();
    void End(AdStandIns::Progress how);

    Ref<UI::Text> _Network, _Countdown;
    Ref<UI::Button> _Close;
    Ref<GameObject> _InterstitialPart, _VideoPart;
    Ref<UI::RectTransform> _Progress;  ///< Its right anchor follows the video.
    Ref<UI::RectTransform> _Boat;      ///< Both its anchors do.

    AdStandIns::ProgressCallback _OnEnd;
    bool _IsVideo = false;
    bool _IsPaused = false;
    float _Elapsed = 0;
    std::optional<float> _FailsAt;
};
