/*
 * Holds what keeps touches from the game and answers whether a screen point is covered. Two lists
 * feed that answer: blockers, which decide for themselves through IsPointBlocked, and screen
 * rectangles, whose list exists once Initialize has run. IsInsideBlockedInput reads both, and a
 * showing modal covers the whole screen whatever they hold.
 */
#include <algorithm>

#include "app/input/InputBlocker.h"
#include "app/input/InputManager.h"
#include "app/input/InputRegion.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Modal.h"
#include "foundation/log/PelmorAssert.h"

namespace Pelmor::Input {
namespace {

std::string NameOf(const InputBlocker* blocker) {
    const auto* const component = dynamic_cast<const Component*>(blocker);
    return component ? component->Object().Name() : "InputBlocker";
}

}  // namespace

void InputManager::AddInputBlocker(InputBlocker* blocker) {
    // Comparing through Get makes an entry whose component has gone count as null, so a new
    // blocker at a reused address is not taken for a duplicate.
    if (std::ranges::find(_InputBlockers, blocker, &BlockerEntry::Get) != _InputBlockers.end()) {
        PelmorAssert::Code("Adding InputBlocker multiple times. " + NameOf(blocker));
    }
    const auto* const component = dynamic_cast<const Component*>(blocker);
    // The lifeline lets later lookups see that a component has died without touching it. A blocker
    // that is no component gets none, and must be removed before it is destroyed.
    _InputBlockers.push_back({blocker, component ? component->Lifeline() : nullptr});
}

void InputManager::RemoveInputBlocker(InputBlocker* blocker) {
    const auto found = std::ranges::find(_InputBlockers, blocker, &BlockerEntry::Blocker);
    if (found == _InputBlockers.end())
        return PelmorAssert::Code("InputBlocker does not exist in list. " + NameOf(blocker));
    _InputBlockers.erase(found);
}

void InputManager::RegisterBlockedInput(InputRegion* region) {
    if (!region) return PelmorAssert::Code("Null InputRegion passed to RegisterBlockedInput");
    if (!InputBlockersList) return;
    // Taking the region out first keeps it from being listed twice.
    RemoveRegion(*region);
    InputBlockersList->push_back(region);
}

void InputManager::UnRegisterBlockedInput(InputRegion* region) {
    if (!region) return PelmorAssert::Code("Null InputRegion passed to UnRegisterBlockedInput");
    if (InputBlockersList) RemoveRegion(*region);
}

// Callers make sure the list exists. The loop must end at the erase, which invalidates the
// iterator.
void InputManager::RemoveRegion(const InputRegion& region) {
    for (auto entry = InputBlockersList->begin(); entry != InputBlockersList->end(); ++entry) {
        PelmorAssert::Code(entry->Get() != nullptr, "Null InputRegion in InputBlockerList");
        if (entry->Get() != &region) continue;
        InputBlockersList->erase(entry);
        return;
    }
}

bool InputManager::IsInsideBlockedInput(Vector2 point) const {
    const auto blocks = [point](const BlockerEntry& entry) {
        PelmorAssert::Code(entry.Get() != nullptr, "Null InputBlocker in _InputBlockers.  IsInsideBlockedInput");
        return entry.Get() && entry.Get()->IsPointBlocked(point);
    };
    // A region whose blocking is switched off stays listed but lets touches through.
    const auto covers = [point](const InputRegion* region) {
        PelmorAssert::Code(region != nullptr, "Null InputRegion in InputBlockerList.  IsInsideBlockedInput");
        return region && region->Blocking() && region->IsPointInRegion(point);
    };
    return UI::Modal::IsShowing() || std::ranges::any_of(_InputBlockers, blocks) ||
           (InputBlockersList && std::ranges::any_of(*InputBlockersList, covers));
}

}  // namespace Pelmor::Input
