#pragma once

#include <string>

namespace IntegerExtentsions {

/// Whether every bit of `test` is set.
constexpr bool HasFlag(int flags, int test) { return (flags & test) == test; }
constexpr void SetFlag(int& flags, int flag) { flags |= flag; }
constexpr void ClearFlags(int& flags) { flags = 0; }

}  // namespace IntegerExtentsions

/// Tells an editor to show an enumeration field as a set of flags. It has no effect at run time.
struct EnumFlagAttribute {
    std::string OverrideInspectorEnumVariableName;  ///< The label to show in place of the field's name.
};
