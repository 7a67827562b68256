/*
 * Declares a screen with a title, a body and two buttons that are set up from code, plus a marker
 * for the spot a button takes when it is alone. It extends the base's Fields pass with its own
 * references and keeps the state of its video button apart from them.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/screens/TL_Menu.h"

/// After a crash, offers to go on with the game in return for a video watched to its end.
class UI_Continue : public TL_Menu {
public:
    void Initialize(UIManager& manager) override;
    void Show() override;
    void ApplyConfiguration(const RemoteConfig& config) override;

    // The base's fields come first. _AdWatchButton and _AdWatchText are not listed, so they get no
    // value through this pass.
    void Fields(auto& field) {
        TL_Menu::Fields(field);
        field("_Title", _Title);
        field("_Body", _Body);
        field("_Left", _Left);
        field("_Right", _Right);
        field("_Center", _Center);
    }

private:
    static constexpr std::string_view _LogChannel = "UI_Continue";
    static constexpr std::string_view _NoThanksTimerConditionName = "NoThanksTimer";
    static constexpr float _AdWatchFontSize = 79;

    // The name alone is enough here, because SetUpButton takes the type by reference.
    struct ButtonSetup;

    void SetUpButton(UI::Button* button, const ButtonSetup& setup, bool isAlone);
    void SetButtonActions(UI::Button* button, Option option, const std::string& label);
    void MoveToCenter(const UI::Button& button) const;
    void ToggleAdWatchButton();

    void OnGameOver();
    void OnContinuePressed();
    void OnVideoFinished(bool failed, bool completed);

    Ref<UI::Text> _Title, _Body;
    Ref<UI::Button> _Left, _Right;
    Ref<UI::RectTransform> _Center;  ///< Marks where a lone button goes.
    Ref<UI::Button> _AdWatchButton;
    std::string _AdWatchText;
};
