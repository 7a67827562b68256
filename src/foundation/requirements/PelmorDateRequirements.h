#pragma once

#include <string_view>

#include "engine/core/DateTime.h"
#include "foundation/requirements/IPelmorRequirements.h"

namespace Pelmor::Utilities {

/// Targets a window of time, which comes once or again and again. A date counts as set when it is later than 1970,
/// and dates are compared by their calendar value, whatever their kind.
class PelmorDateRequirements : public IPelmorRequirements {
public:
    enum class DateEventType { Daily = 0, Weekly = 1, Monthly = 2, Annually = 3, OneShot = 4 };

    PelmorDateRequirements() = default;
    PelmorDateRequirements(DateEventType type, bool areDatesLocal, DateTime startDate, DateTime endDate)
        : DateType(type), AreDatesLocal(areDatesLocal), StartDate(startDate), EndDate(endDate) {}
    explicit PelmorDateRequirements(std::string_view json) { FromJSONString(*this, json); }

    void Clear() override { *this = {}; }
    std::string GetDescription() const override { return "Date Requirements"; }
    bool FromDict(const JSONObject& dict) override;
    std::optional<JSONObject> ToDict() const override;

    bool IsDefault() const;
    /// A time that is not set passes.
    bool IsValid(DateTime checkTime) const;

    DateEventType DateType = DateEventType::OneShot;
    bool AreDatesLocal = false;  ///< They are wall-clock readings, the same in every time zone.
    DateTime StartDate;
    DateTime EndDate;

private:
    bool IsWithinSetBounds(DateTime checkTime, auto measure) const;
    bool IsWithinMonthlyWindow(DateTime checkTime) const;
    bool IsWithinYearlyWindow(DateTime checkTime) const;
};
ENUM_NAMES(PelmorDateRequirements::DateEventType, Daily, Weekly, Monthly, Annually, OneShot)

}  // namespace Pelmor::Utilities
