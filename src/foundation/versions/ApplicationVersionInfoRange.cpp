#include "foundation/versions/ApplicationVersionInfoRange.h"

#include "foundation/text/CompositeFormat.h"
#include "foundation/text/Split.h"

namespace Pelmor::Utilities {

bool ApplicationVersionInfoRange::FromString(std::optional<std::string_view> text) {
    if (!text) return false;
    const std::vector<std::string_view> bounds = Split(text->empty() ? ":" : *text, ":");
    if (bounds.size() != 2) return false;
    AppVersion_Min.SetFromString(bounds[0]);
    AppVersion_Max.SetFromString(bounds[1]);
    return true;
}

std::string ApplicationVersionInfoRange::ToString() const {
    return CompositeFormat("{0}:{1}", AppVersion_Min, AppVersion_Max);
}

bool ApplicationVersionInfoRange::IsInRange(const ApplicationVersionInfo& version) const {
    return version.IsValid() && AppVersion_Min.LessThanOrEqualTo(version) &&
           AppVersion_Max.GreaterThanOrEqualTo(version);
}

}  // namespace Pelmor::Utilities
