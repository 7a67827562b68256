#pragma once

#include <string_view>
#include <vector>

#include "foundation/device/PelmorLocaleInfo.h"
#include "foundation/requirements/IPelmorRequirements.h"

namespace Pelmor::Utilities {

/// Targets countries and languages.
class PelmorLocaleRequirements : public IPelmorRequirements {
public:
    PelmorLocaleRequirements() = default;
    explicit PelmorLocaleRequirements(std::string_view json) { FromJSONString(*this, json); }

    void Clear() override;
    std::string GetDescription() const override { return "Locale Requirements"; }
    bool FromDict(const JSONObject& dict) override;
    std::optional<JSONObject> ToDict() const override;

    bool IsDefault() const { return Locales.empty() && OmitLocales.empty(); }
    /// A device without a locale passes.
    bool IsValid(const PelmorLocaleInfo* checkLocale, bool strict = false) const;

    std::vector<PelmorLocaleInfo> Locales;      ///< The device must match one, if there are any.
    std::vector<PelmorLocaleInfo> OmitLocales;  ///< The device must match none.
};

}  // namespace Pelmor::Utilities
