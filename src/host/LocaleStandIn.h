#pragma once

#include <string_view>

class JavaRuntime;

/// The plug-in's locale class. It reports the system locale of that name; the "C" locale counts as American English.
void InstallLocaleClass(JavaRuntime& java, std::string_view locale);
