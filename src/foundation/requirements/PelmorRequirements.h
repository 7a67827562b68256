/*
 * Combines the system, locale, date and A/B test rules into one requirement that a subclass can
 * extend. A rule exists when it is not default, and the record as a whole is default when none of
 * the four exists.
 */
#pragma once

#include <string_view>

#include "foundation/requirements/PelmorABTestingRequirements.h"
#include "foundation/requirements/PelmorDateRequirements.h"
#include "foundation/requirements/PelmorLocaleRequirements.h"
#include "foundation/requirements/PelmorSystemRequirements.h"

namespace Pelmor::Utilities {

/// One rule of each of the four kinds, all of which must pass.
class PelmorRequirements : public IPelmorRequirements {
public:
    PelmorRequirements() = default;
    // In a subclass this runs before the subclass part is built, so virtual calls made from here
    // reach the versions of this class, and no rules of the subclass are read.
    explicit PelmorRequirements(std::string_view json) { FromJSONString(*this, json); }

    void Clear() override;
    std::string GetDescription() const override { return "Requirements"; }
    bool FromDict(const JSONObject& dict) override;
    std::optional<JSONObject> ToDict() const override;

    // A subclass may count its own rules too, so this can be true while IsDefault() is true as
    // well.
    virtual bool HasRequirements() const;
    /// Of the four rules here, whatever a subclass adds.
    virtual bool IsDefault() const { return !PelmorRequirements::HasRequirements(); }
    virtual bool IsValid(const ApplicationVersionInfo& appVersion, const PelmorLocaleInfo* checkLocale,
                         DateTime checkTime, const ABTestGroups& userGroups) const;

    bool SystemRequirementsExist() const { return !SystemRequirements.IsDefault(); }
    bool LocaleRequirementsExist() const { return !LocaleRequirements.IsDefault(); }
    bool DateRequirementsExist() const { return !DateRequirements.IsDefault(); }
    bool ABTestingRequirementsExist() const { return !ABTestingRequirements.IsDefault(); }

    PelmorSystemRequirements SystemRequirements;
    PelmorLocaleRequirements LocaleRequirements;
    PelmorDateRequirements DateRequirements;
    PelmorABTestingRequirements ABTestingRequirements;
};

}  // namespace Pelmor::Utilities
