#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/EnumNames.h"
#include "foundation/json/IParsableJSONListElement.h"

namespace Pelmor::Ad {

enum class AdPlacementConditionType { TimeSince = 0, TimeSinceLastAd = 1, Counter = 2 };
ENUM_NAMES(AdPlacementConditionType, TimeSince, TimeSinceLastAd, Counter)

/// Decides, each time a placement is asked to show, whether an ad may be shown now.
class AdPlacementCondition {
public:
    struct ConfigValues : Utilities::IParsableJSONListElement {
        static constexpr std::string_view _NameKey = "N";
        static constexpr std::string_view TypeKey = "T";

        virtual AdPlacementConditionType ConditionType() const = 0;
        /// Never reads the kind, so an override cannot change it.
        bool FromDict(const JSONObject& dict) override;
        std::optional<JSONObject> ToDict() const override;

        std::string Name;
    };

    struct SaveDataValues : Utilities::IParsableJSONListElement {
        static constexpr std::string_view _IsActiveKey = "IA";

        bool FromDict(const JSONObject& dict) override;
        std::optional<JSONObject> ToDict() const override;

        bool IsActive = false;  ///< An inactive condition lets every request through.
    };

    virtual ~AdPlacementCondition() = default;

    virtual ConfigValues& Config() = 0;
    virtual SaveDataValues& BaseSaveData() = 0;

    /// Asking counts as a request, and may change the next answer.
    bool IsValid() { return !BaseSaveData().IsActive || IsValid_Internal(); }

    JSONObject SerializeConfig() { return Config().ToDict().value(); }
    bool DeserializeConfig(const JSONObject& dict) { return Config().FromDict(dict); }
    JSONObject SerializeSaveData() { return BaseSaveData().ToDict().value(); }
    bool DeserializeSaveData(const JSONObject& dict) { return BaseSaveData().FromDict(dict); }

private:
    virtual bool IsValid_Internal() = 0;
};

}  // namespace Pelmor::Ad
