#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Console.h"
#include "engine/core/EnumNames.h"
#include "engine/math/Shapes.h"

class AudioOutput;
class FontMetrics;
class Input;
class WebClient;

enum class ShadowQuality { Disabled, HardOnly };

/// The device says what its screen is; the program says how it wants it run.
struct DeviceScreen {
    struct Orientations {
        bool Portrait = true, PortraitUpsideDown = false, LandscapeLeft = false, LandscapeRight = false;
    };

    Vector2 Size() const { return {Width, Height}; }
    /// What no notch or rounded corner covers, in pixels.
    Rect SafeArea() const { return Rect::FromMinMax({0, BottomInset}, {Width, Height - TopInset}); }

    int Width = 540;
    int Height = 960;
    int TopInset = 0;
    int BottomInset = 0;
    float Dpi = 160;

    int TargetFrameRate = 30;
    Orientations AutoRotation;
    ShadowQuality Shadows = ShadowQuality::HardOnly;
};

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
ENUM_NAMES(NetworkReachability, NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork)

/// How advertisers may know the device.
struct AdvertisingIdentity {
    std::string Identifier;
    bool IsTrackingEnabled = true;
    std::string Error;  ///< Why the device cannot tell.
};

/// What the device says about itself.
struct DeviceFacts {
    std::string StreamingAssetsFolder() const { return ContentFolder + "/streaming"; }

    std::string ContentFolder;  ///< Holds resources/, scenes/ and streaming/.
    std::string PersistentDataFolder;

    std::string EngineVersion = "1.0.0";
    std::string OperatingSystem = "Android OS 13 / API-33";
    std::string Model = "Tideline Desktop";
    std::string UniqueIdentifier;
    std::optional<AdvertisingIdentity> Advertising;  ///< None on a device that has no such thing.
    int MemoryMegabytes = 4096;

    NetworkReachability Reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    Vector3 Acceleration{0, -1, 0};
};

/// The calendar clock and the time zone. For the time within the game, see Time.
class WallClock {
public:
    using TimePoint = std::chrono::sys_time<std::chrono::microseconds>;

    virtual ~WallClock() = default;

    virtual TimePoint UtcNow() const = 0;
    /// Local time minus UTC at that moment.
    virtual std::chrono::seconds UtcOffsetAt(TimePoint moment) const = 0;
    /// Lets real time pass while the caller blocks the frame.
    virtual void Sleep(std::chrono::microseconds duration) = 0;
};

/// Where log lines end up.
class DeviceLog {
public:
    virtual ~DeviceLog() = default;

    virtual void Write(Severity severity, std::string_view text) = 0;
};

/// Everything that the engine needs of the machine that it runs on. The pieces outlive the engine.
struct Device {
    /// That of the running engine.
    static Device& Current();

    DeviceScreen& Screen;
    DeviceFacts& Facts;
    Input& Controls;
    WallClock& Clock;
    AudioOutput& Audio;
    WebClient& Web;
    FontMetrics& Fonts;
    DeviceLog& Log;
};
