#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace Pelmor::Utilities {

/// Lays JSON text out for people to read, without parsing it.
class PelmorJSONHelper : public Component {
public:
    /// One element to a line, indented by two blanks a level. Strings are copied as they stand.
    static std::string FormatJSONForSave(std::string_view json);
};

}  // namespace Pelmor::Utilities
