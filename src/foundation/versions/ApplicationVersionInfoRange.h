#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/versions/ApplicationVersionInfo.h"

namespace Pelmor::Utilities {

/// The versions from a minimum to a maximum, both included, written "min:max". A bound that is invalid is no bound.
class ApplicationVersionInfoRange {
public:
    ApplicationVersionInfoRange() = default;
    explicit ApplicationVersionInfoRange(std::optional<std::string_view> text) { FromString(text); }
    ApplicationVersionInfoRange(const ApplicationVersionInfo& min, const ApplicationVersionInfo& max)
        : AppVersion_Min(min), AppVersion_Max(max) {}

    /// Empty text means no bounds. False, with nothing changed, for no text or one without exactly one colon.
    bool FromString(std::optional<std::string_view> text);
    std::string ToString() const;

    bool IsValid() const { return AppVersion_Min.IsValid() || AppVersion_Max.IsValid(); }
    bool IsDefault() const { return !IsValid(); }
    /// An invalid version is in no range.
    bool IsInRange(const ApplicationVersionInfo& version) const;

    ApplicationVersionInfo AppVersion_Min;
    ApplicationVersionInfo AppVersion_Max;
};

}  // namespace Pelmor::Utilities
