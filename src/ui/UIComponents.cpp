/*
 * Enters the interface's component classes in ComponentRegistry, each under a string equal to its
 * class name without the namespace. One function does it in a single pass: framework classes
 * first, then widgets, game screens and developer pieces. Each line pairs a type with its string,
 * so a new component needs its header above and a line here. The string is a literal of its own,
 * so renaming a class leaves the registered name as it was.
 */
#include "ui/UIComponents.h"

#include "app/input/InputRegion.h"
#include "engine/resources/ComponentRegistry.h"
#include "ui/dev/DayPanels.h"
#include "ui/dev/EnableNumberWidget.h"
#include "ui/dev/NamedSliderWidget.h"
#include "ui/dev/NumberWidget.h"
#include "ui/dev/PelmorColoringBookPostProcess.h"
#include "ui/dev/UIE_ProgressBar.h"
#include "ui/dev/UI_Dev.h"
#include "ui/dev/UI_DevSimSettings.h"
#include "ui/framework/BaseWidget.h"
#include "ui/framework/BasicDialog.h"
#include "ui/framework/Menu.h"
#include "ui/framework/SafeAreaHandler.h"
#include "ui/framework/UIManager.h"
#include "ui/screens/TL_UIManager.h"
#include "ui/screens/UI_Continue.h"
#include "ui/screens/UI_GameInfo.h"
#include "ui/screens/UI_GameOver.h"
#include "ui/screens/UI_LevelSelect.h"
#include "ui/screens/UI_Loading.h"
#include "ui/screens/UI_MainMenu.h"
#include "ui/screens/UI_Pause.h"
#include "ui/screens/UI_PlayGame.h"
#include "ui/screens/UI_Settings.h"
#include "ui/widgets/ToggleWidget.h"
#include "ui/widgets/UI_Dialog.h"
#include "ui/widgets/UI_ItemWidget.h"
#include "ui/widgets/UI_ProgressWidget.h"

void RegisterUIComponents() {
    using ComponentRegistry::Add;
    using namespace Pelmor::KGUI;

    Add<Menu>("Menu");
    Add<UIManager>("UIManager");
    Add<SafeAreaHandler>("SafeAreaHandler");
    Add<BasicDialog>("BasicDialog");
    Add<BaseWidget>("BaseWidget");

    Add<ToggleWidget>("ToggleWidget");
    Add<UI_Dialog>("UI_Dialog");
    Add<UI_ItemWidget>("UI_ItemWidget");
    Add<UI_ProgressWidget>("UI_ProgressWidget");

    Add<TL_UIManager>("TL_UIManager");
    Add<UI_Loading>("UI_Loading");
    Add<UI_MainMenu>("UI_MainMenu");
    Add<UI_LevelSelect>("UI_LevelSelect");
    Add<UI_GameInfo>("UI_GameInfo");
    Add<UI_Settings>("UI_Settings");
    Add<UI_PlayGame>("UI_PlayGame");
    Add<UI_Pause>("UI_Pause");
    Add<UI_Continue>("UI_Continue");
    Add<UI_GameOver>("UI_GameOver");

    Add<UI_Dev>("UI_Dev");
    Add<UI_DevSimSettings>("UI_DevSimSettings");
    Add<NamedSliderWidget>("NamedSliderWidget");
    // NumberEntry, the base of this widget and the next, is abstract, so only its two subclasses
    // are entered.
    Add<NumberWidget>("NumberWidget");
    Add<EnableNumberWidget>("EnableNumberWidget");
    Add<UIE_ProgressBar>("UIE_ProgressBar");
    // The shared base DayPanel gets no name here, so a template picks one of these two.
    Add<UINewDay>("UINewDay");
    Add<UIDayComplete>("UIDayComplete");
    Add<PelmorColoringBookPostProcess>("PelmorColoringBookPostProcess");
}
