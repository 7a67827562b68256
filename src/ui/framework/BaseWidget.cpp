/*
 * Shows and hides a widget by switching its object on and off, and enters or removes the input
 * regions below it.
 */
#include "ui/framework/BaseWidget.h"

#include "app/input/InputManager.h"
#include "app/input/InputRegion.h"
#include "engine/scene/GameObject.h"

namespace Pelmor::KGUI {

void BaseWidget::Show() { Object().SetActive(true); }

void BaseWidget::Hide() { Object().SetActive(false); }

void BaseWidget::OnActive() { Object().SetActive(true); }

void BaseWidget::OnInactive() { Object().SetActive(_ShowWhenInactive); }

// Looked up on first use and then kept; while none is found, each call looks again.
UI::RectTransform* BaseWidget::RectXform() {
    if (!_RectXform) _RectXform = Object().GetComponent<UI::RectTransform>();
    return _RectXform;
}

void BaseWidget::RegisterInputRegions(const GameObject& object, InputManager& input, bool registered) {
    // Gathered anew on each call, so a region moved elsewhere after registering is missed when
    // unregistering.
    for (InputRegion* region : object.GetComponentsInChildren<InputRegion>(Inactive::Include)) {
        registered ? input.RegisterBlockedInput(region) : input.UnRegisterBlockedInput(region);
    }
}

void BaseWidget::RegisterInputRegions(InputManager& input, bool registered) const {
    RegisterInputRegions(Object(), input, registered);
}

}  // namespace Pelmor::KGUI
