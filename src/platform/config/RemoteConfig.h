#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/java/JavaObject.h"
#include "foundation/bridge/BridgeManager.h"
#include "platform/config/RemoteConfigValue.h"

namespace Pelmor::RemoteConfig {

/// The program's tunable values. Every key ships with a type and a default; a fetch asks the service for current values
/// and an activation puts them in the defaults' place. Nothing is kept from one run to the next.
class RemoteConfig : public BridgeManager<RemoteConfig> {
public:
    using Values = OrderedMap<std::string, RemoteConfigValue>;
    using Completion = std::function<void(bool success, RemoteConfig& config)>;

    static constexpr std::string_view ObjectName = "RemoteConfig";
    static constexpr std::string_view LogChannel = "RemoteConfig";
    static constexpr int DefaultCacheDuration = 43200;

    RemoteConfig();

    /// Loads the defaults, and succeeds when there are any, whether or not the service is there.
    void Initialize(Completion onInitializeComplete, Completion onFetchComplete, Completion onActivateComplete,
                    bool isDeveloperMode);
    /// Within the cache duration of the last reply, or while a fetch is under way, it neither fetches nor reports.
    void FetchAsync();
    void Activate();

    bool IsOnline() const { return _IsOnline; }
    bool IsDeveloperMode() const { return _IsDeveloperMode; }
    /// In seconds.
    int CacheDuration() const { return _CacheDuration; }
    void SetCacheDuration(int cacheDuration) { _CacheDuration = cacheDuration; }

    /// False, 0 or the empty text for a missing key, and with an error line for a key of another type.
    bool GetBoolValue(std::string_view key) const;
    float GetFloatValue(std::string_view key) const;
    int GetIntValue(std::string_view key) const;
    std::string GetStringValue(std::string_view key) const;

    /// A fetched value that the predicate rejects is not activated. False also when there is nothing to judge.
    bool ValidateFetchedBoolValue(std::string_view key, const std::function<bool(bool)>& validate);
    bool ValidateFetchedFloatValue(std::string_view key, const std::function<bool(float)>& validate);
    bool ValidateFetchedIntValue(std::string_view key, const std::function<bool(int)>& validate);
    bool ValidateFetchedStringValue(std::string_view key, const std::function<bool(const std::string&)>& validate);

    /// The service's reply: a JSON object of key to text.
    void Callback_GetActivatedFetchedConfigData(const std::string& configDataJson);

    /// None, with an error line, when the Java class is missing.
    static JavaHandle FirebaseClass();
    static std::string GetDefaultsFilePath();
    static void LoadDefaultsFile(Values& values);
    /// Empty for text that is not a JSON object.
    static Values DeserializeConfigValues(std::string_view json);
    static std::string SerializeConfigValues(const Values& values);
    /// Each key with its value's source text.
    static std::string SerializeDefaultConfigValues(const Values& values);

private:
    Routine LoadDefaults();
    Routine ReportFetchFailure();
    bool TakeReply(const std::string& json);
    bool ActivateFetchedData();
    /// Takes a copy, since the callback may replace itself.
    void Report(Completion completion, bool success);
    template <class Value>
    Value GetValue(std::string_view key, Value (RemoteConfigValue::*get)() const) const;
    bool ValidateFetched(std::string_view key, RemoteConfigValueType type, const auto& validate, auto get);

    bool _IsDeveloperMode = true;
    int _CacheDuration = DefaultCacheDuration;
    DateTime NextFetchTimestamp;
    bool _IsFetchingData = false;
    bool _IsOnline = false;
    Values _FetchedConfigValues;
    Values _ActiveConfigValues;
    Completion _OnInitializeComplete;
    Completion _OnFetchComplete;
    Completion _OnActivateComplete;
};

}  // namespace Pelmor::RemoteConfig
