#pragma once

#include <string_view>

#include "engine/java/JavaObject.h"

/// The one Java class behind both remote configuration and analytics.
namespace FirebaseBridge {

inline constexpr std::string_view ClassName = "com.pelmor.firebase.KestanFirebaseBridge";

/// Kept once it is found. When it is missing: an assertion, an error line in the caller's name, and no handle.
JavaHandle FindClass(std::string_view logChannel, std::string_view caller);

}  // namespace FirebaseBridge
