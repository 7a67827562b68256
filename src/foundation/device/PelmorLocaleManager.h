#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/java/JavaObject.h"
#include "foundation/bridge/BridgeManager.h"
#include "foundation/device/PelmorLocaleInfo.h"

class PelmorLocaleManager_Android;

/// Reads the device's locale once, and gives its language in the codes of ISO 639.
class PelmorLocaleManager : public BridgeManager<PelmorLocaleManager, PelmorLocaleManager_Android> {
public:
    /// For each standard, from the device's language code to that standard's.
    using LanguageMap = OrderedMap<std::string, StringMap>;

    static constexpr std::string_view ObjectName = "PelmorLocaleManager";
    static constexpr std::string_view LogChannel = "Locale";
    static constexpr std::string_view ISO_639_1 = "to_iso_639_1";
    static constexpr std::string_view ISO_639_2_B = "to_iso_639_2_b";
    static constexpr std::string_view ISO_639_2_T = "to_iso_639_2_t";

    /// Null when the platform has none. The record lasts for the run, and a refresh overwrites it.
    static const PelmorLocaleInfo* GetCurrentLocale(bool refresh = false);

    /// Empty when the standard, the locale or the language is unknown.
    static std::string GetLanuageCodeForStandard(std::string_view standard);
    static std::string GetLanguageCodeForStandard_ISO_639_1() { return GetLanuageCodeForStandard(ISO_639_1); }
    static std::string GetLanguageCodeForStandard_ISO_639_2_B() { return GetLanuageCodeForStandard(ISO_639_2_B); }
    static std::string GetLanguageCodeForStandard_ISO_639_2_T() { return GetLanuageCodeForStandard(ISO_639_2_T); }

    /// Loaded once; empty when the resource is missing or faulty.
    const LanguageMap& GetLanguageMap();

    static inline RunLocal<Signal<>> OnCurrentLocaleUpdated;
    static inline RunLocal<bool> VerboseLogging;

protected:
    virtual const PelmorLocaleInfo* GetCurrentLocale_Internal(bool refresh);
    virtual void CurrentLocaleUpdated();

    std::optional<PelmorLocaleInfo> _CurrentLocale;

private:
    static constexpr std::string_view _LanguageFilePath = "Config/LanguageMap";

    bool _ForceLogLocale = false;
    std::optional<LanguageMap> _LanguageMap;
};

class PelmorLocaleManager_Android : public PelmorLocaleManager {
public:
    PelmorLocaleManager_Android();

private:
    const PelmorLocaleInfo* GetCurrentLocale_Internal(bool refresh) override;

    JavaHandle _LocaleClass;
};

class PelmorLocaleManager_iOS : public PelmorLocaleManager {};
class PelmorLocaleManager_Standalone : public PelmorLocaleManager {};
