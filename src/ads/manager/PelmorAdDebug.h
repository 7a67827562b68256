#pragma once

#include "foundation/json/IParsableJSONListElement.h"

namespace Pelmor::Ad {

/// The ad layer's developer settings. This build has none.
struct PelmorAdDebug : Utilities::IParsableJSONListElement {
    static void OverrideAdSettings() {}

    bool FromDict(const JSONObject&) override { return true; }
    std::optional<JSONObject> ToDict() const override { return JSONObject(); }
};

}  // namespace Pelmor::Ad
