#pragma once

#include "engine/math/Math.h"

namespace Pelmor::Input {

/// Something that keeps touches from the game, as a menu does.
class InputBlocker {
public:
    virtual ~InputBlocker() = default;

    virtual bool IsPointBlocked(Vector2 screenPoint) const = 0;
};

}  // namespace Pelmor::Input
