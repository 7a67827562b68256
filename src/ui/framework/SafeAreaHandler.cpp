/*
 * On creation, divides the safe area's corners by the screen's size to get anchors: an edge at 100
 * of 2000 pixels becomes 0.05.
 */
#include "ui/framework/SafeAreaHandler.h"

#include "engine/device/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

void SafeAreaHandler::OnCreate() {
    auto* const transform = Object().GetComponent<UI::RectTransform>();
    if (!transform) return;
    const DeviceScreen& screen = Device::Current().Screen;
    transform->AnchorMin = screen.SafeArea().Min() / screen.Size();
    transform->AnchorMax = screen.SafeArea().Max() / screen.Size();
}
