#pragma once

#include "engine/scene/ListedComponent.h"

namespace UI {

/// Marks a view that has the screen to itself, as a system dialog does. While one is active, touches are for the
/// toolkit's controls alone, and whoever reads them from the device should leave them be.
class Modal : public ListedComponent<Modal> {
public:
    static bool IsShowing() { return !Active().empty(); }
};

}  // namespace UI
