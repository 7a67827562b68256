/*
 * Binds the back button and, on hiding, destroys the listed widgets so that the next visit starts
 * empty.
 */
#include "ui/dev/UI_Dev.h"

#include "app/GlobalData.h"
#include "engine/scene/GameObject.h"

UI_Dev::UI_Dev() : _GlobalData(&GlobalData::Singletons()) {}

void UI_Dev::Initialize(UIManager&) { BindBack(_BackButton); }

void UI_Dev::Hide() {
    for (GameObject* widget : _Widgets) {
        if (widget) widget->DestroyImmediately();
    }
    _Widgets.clear();
}
