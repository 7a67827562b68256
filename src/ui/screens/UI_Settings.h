#pragma once

#include "engine/ui/Image.h"
#include "ui/screens/TL_Menu.h"

/// Switches the sound and the high quality on and off. The preferences are saved when it is left.
class UI_Settings : public TL_Menu {
public:
    void Initialize(UIManager& manager) override;
    void OnActive(UIManager& manager) override;
    void OnInactive(UIManager& manager) override;

    void Fields(auto& field) {
        TL_Menu::Fields(field);
        field("_BackButton", _BackButton);
        field("_SoundButton", _SoundButton);
        field("_SoundCrossImage", _SoundCrossImage);
        field("_QualityButton", _QualityButton);
        field("_QualityCrossImage", _QualityCrossImage);
    }

private:
    void OnSoundToggle();
    void OnQualityToggle();
    /// A cross lies over the button of a setting that is off.
    void ShowCrosses();
    void KeepChoice();

    Ref<UI::Button> _BackButton, _SoundButton, _QualityButton;
    Ref<UI::Image> _SoundCrossImage, _QualityCrossImage;
};
