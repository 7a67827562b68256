/*
 * Answers whether a menu covers a point, and switches its input regions on and off as it gains or
 * loses the top place.
 */
#include "ui/framework/Menu.h"

#include <algorithm>

#include "app/input/InputRegion.h"
#include "engine/scene/GameObject.h"

namespace Pelmor::KGUI {

bool Menu::IsPointBlocked(Vector2 point) const {
    const auto blocks = [point](const InputRegion* region) {
        return region && region->Blocking() && region->IsPointInRegion(point);
    };
    // A hidden menu blocks nothing, whatever state its regions are in.
    return Object().ActiveSelf() && std::any_of(InputBlockers.begin(), InputBlockers.end(), blocks);
}

void Menu::Initialize(UIManager&) {
    // Regions named by the template are kept as they are.
    if (InputBlockers.empty()) UseRegionsOf(Object());
}

void Menu::OnActive(UIManager&) {
    SetRegionsBlocking(true);
    OnActive();
}

void Menu::OnInactive(UIManager&) {
    // Needed apart from hiding, since _ShowWhenInactive can leave the menu visible.
    SetRegionsBlocking(false);
    OnInactive();
}

void Menu::UseRegionsOf(const GameObject& object) {
    const std::vector<InputRegion*> regions = object.GetComponentsInChildren<InputRegion>();
    // Replaces the whole list rather than adding to it.
    InputBlockers.assign(regions.begin(), regions.end());
}

void Menu::SetRegionsBlocking(bool blocking) {
    for (InputRegion* region : InputBlockers) {
        if (region) region->SetBlocking(blocking);
    }
}

}  // namespace Pelmor::KGUI
