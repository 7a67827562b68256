#pragma once

#include <functional>
#include <string_view>

/// Assertions that report and go on: a failed one writes an error line, and its caller continues with a neutral result.
/// Code is for mistakes in the program, Resource for missing or malformed content.
namespace PelmorAssert {

/// States the caller's intent; every failure is reported all the same.
enum class Type { Once = 0, Always = 1 };

inline constexpr std::string_view LogChannel = "PelmorAssert";

void Code(std::string_view description, Type type = Type::Always);
void Resource(std::string_view description, Type type = Type::Always);

inline void Code(bool condition, std::string_view description, Type type = Type::Always) {
    if (!condition) Code(description, type);
}

inline void Resource(bool condition, std::string_view description, Type type = Type::Always) {
    if (!condition) Resource(description, type);
}

/// There is no assertion dialog on this platform, so nothing ever shows and the callbacks are never called.
constexpr bool Showing() { return false; }
void RegisterAssertCallbacks(const std::function<void()>& opening, const std::function<void()>& closed);
void UnregisterAssertCallbacks(const std::function<void()>& opening, const std::function<void()>& closed);

}  // namespace PelmorAssert
