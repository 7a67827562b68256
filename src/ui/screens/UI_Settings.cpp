/*
 * Each button flips one stored preference, redraws the crosses from the stored preferences and
 * then saves them. The screen keeps no copy of either setting, so a change made elsewhere shows up
 * the next time the screen becomes active.
 */
#include "ui/screens/UI_Settings.h"

#include "app/GlobalData.h"
#include "app/QualityManager.h"
#include "app/audio/AudioSystem.h"
#include "app/save/PreferenceManager.h"
#include "ui/framework/UIExtensions.h"

using UIExtensions::SetActive;

void UI_Settings::Initialize(UIManager&) { ScreenName = "Settings"; }

void UI_Settings::OnActive(UIManager& manager) {
    TL_Menu::OnActive(manager);
    BindBack(_BackButton);
    Bind(_SoundButton, {this, &UI_Settings::OnSoundToggle});
    Bind(_QualityButton, {this, &UI_Settings::OnQualityToggle});
    for (const UI::Button* button : {_BackButton, _SoundButton, _QualityButton}) SetActive(button, true);
    ShowCrosses();
}

void UI_Settings::OnInactive(UIManager& manager) {
    TL_Menu::OnInactive(manager);
    PreferenceManager::Save();
}

void UI_Settings::OnSoundToggle() {
    using enum AudioSystem::SoundState;
    const GlobalData& global = GlobalData::Singletons();
    // A reference into the shared preferences: the flip below is already stored when ShowCrosses
    // reads the flag and KeepChoice saves it.
    bool& enabled = global.Preferences->SoundEnabled;
    enabled = !enabled;
    global.Audio->SetSound(enabled ? On : Off, true);
    ShowCrosses();
    KeepChoice();
}

void UI_Settings::OnQualityToggle() {
    GlobalData::Singletons().QualityMgr->ToggleQuality();
    ShowCrosses();
    KeepChoice();
}

// Saved at once as well as when the screen is left: a game that crashes or is killed here leaves no screen.
void UI_Settings::KeepChoice() { PreferenceManager::Save(); }

void UI_Settings::ShowCrosses() {
    const GamePreferences& preferences = *GlobalData::Singletons().Preferences;
    // A cross is the inverse of its setting, so SoundEnabled = true hides the sound cross.
    SetActive(_SoundCrossImage, !preferences.SoundEnabled);
    SetActive(_QualityCrossImage, !preferences.HighQuality);
}
