#pragma once

#include "engine/scene/Component.h"

/// The parameters of an outline effect. Nothing draws with them.
class PelmorColoringBookPostProcess : public Component {
public:
    void Fields(auto& field) {
        field("DepthSensitivity", DepthSensitivity);
        field("NormalSensitivity", NormalSensitivity);
        field("SampleSize", SampleSize);
    }

    float DepthSensitivity = 1;
    float NormalSensitivity = 1;
    float SampleSize = 1;
};
