#pragma once

#include <string>

#include "foundation/json/IParsableJSONListElement.h"

namespace Pelmor::Utilities {

/// A targeting rule that a remotely configured record carries, and that decides on the device whether it applies.
/// A rule left empty is default, and lets every device pass.
class IPelmorRequirements : public IParsableJSONListElement {
public:
    /// Back to default.
    virtual void Clear() = 0;
    /// The English name of the kind of rule.
    virtual std::string GetDescription() const = 0;
};

}  // namespace Pelmor::Utilities
