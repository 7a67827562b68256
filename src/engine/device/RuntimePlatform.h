#pragma once

#include "engine/core/EnumNames.h"

/// The platforms that the engine can name.
enum class RuntimePlatform {
    OSXEditor,
    OSXPlayer,
    WindowsEditor,
    WindowsPlayer,
    LinuxEditor,
    LinuxPlayer,
    IPhonePlayer,
    Android,
};
ENUM_NAMES(RuntimePlatform, OSXEditor, OSXPlayer, WindowsEditor, WindowsPlayer, LinuxEditor, LinuxPlayer, IPhonePlayer,
           Android)

/// The program sees an Android device, whatever machine stands in for it.
inline constexpr RuntimePlatform RunningPlatform = RuntimePlatform::Android;
