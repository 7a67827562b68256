#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/ListedComponent.h"

/// A scene's light: a surface gets Ambient, and Sun in the measure that it faces the sun and lies in no shadow.
struct Lighting {
    Vector3 Direction{0.45f, -0.8f, -0.4f};  ///< The way the light travels; of any length.
    Color Sun{0.42f, 0.40f, 0.34f};
    Color Ambient{0.66f, 0.68f, 0.74f};
};

/// Sets the scene's lighting while it is enabled.
class Sunlight : public ListedComponent<Sunlight> {
public:
    /// That of the one enabled last, or the default.
    static Lighting Current() { return Active().empty() ? Lighting() : Active().back()->Light; }

    void Fields(auto& field) {
        field("Direction", Light.Direction);
        field("Sun", Light.Sun);
        field("Ambient", Light.Ambient);
    }

    Lighting Light;
};
