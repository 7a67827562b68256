#pragma once

#include "engine/scene/Component.h"

/// Anchors its object's rectangle, whose parent fills the screen, to what no notch or rounded corner covers.
class SafeAreaHandler : public Component {
private:
    void OnCreate() override;
};
