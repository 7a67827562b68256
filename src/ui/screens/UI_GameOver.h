#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Image.h"
#include "ui/screens/TL_Menu.h"

/// Shows the score of the game that has ended. What its three buttons do is up to remote configuration; while the
/// continue screen is switched off, one of them offers the video instead.
class UI_GameOver : public TL_Menu {
public:
    void Initialize(UIManager& manager) override;
    void Show() override;
    void ApplyConfiguration(const RemoteConfig& config) override;

    void Fields(auto& field) {
        TL_Menu::Fields(field);
        field("_Title", _Title);
        field("_Body", _Body);
        field("_HighValue", _HighValue);
        field("_CurrentValue", _CurrentValue);
        field("_MainMenuSprite", _MainMenuSprite);
        field("_RetrySprite", _RetrySprite);
        field("_PlayVideoSprite", _PlayVideoSprite);
        field("_Left", _Left);
        field("_LeftImage", _LeftImage);
        field("_Center", _Center);
        field("_CenterImage", _CenterImage);
        field("_Right", _Right);
        field("_RightImage", _RightImage);
        field("_DefaultCenterPos", _DefaultCenterPos);
    }

private:
    static constexpr std::string_view _LogChannel = "UI_GameOver";

    /// Left, centre and right.
    template <class T>
    using PerButton = std::array<T, 3>;
    /// A button without an option is left as it is.
    using Options = PerButton<std::optional<Option>>;

    Options ChooseOptions(const PerButton<std::string>& texts, const PerButton<bool>& shown) const;
    /// What is wrong with the options; empty when they can be used.
    std::string_view FaultOf(const Options& options) const;
    Options ResetDefaultOptions() const;
    void SetButtonActionsAndSprites(UI::Button* button, UI::Image* picture, std::optional<Option> option);
    void ShowButtons(const PerButton<bool>& shown);

    void OnMenu();
    void OnRetry();
    void OnContinue();
    void OnVideoFinished(bool failed, bool completed);

    Ref<UI::Text> _Title, _Body, _HighValue, _CurrentValue;
    Asset<UI::Sprite> _MainMenuSprite, _RetrySprite, _PlayVideoSprite;
    Ref<UI::Button> _Left, _Center, _Right;
    Ref<UI::Image> _LeftImage, _CenterImage, _RightImage;
    Vector3 _DefaultCenterPos{3.71f, 111.9f, 0};  ///< Where a lone left or right button goes.
    Ref<UI::Button> _ShowWatchAdsButton;
    bool _WatchVideoToContinue = false;
};
