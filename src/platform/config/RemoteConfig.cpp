#include "platform/config/RemoteConfig.h"

#include "engine/core/Utf8.h"
#include "engine/device/Device.h"
#include "engine/device/WebClient.h"
#include "foundation/collections/DictionaryExtensions.h"
#include "foundation/files/PelmorFileSystem.h"
#include "foundation/files/PelmorPathUtilities.h"
#include "foundation/json/JSONTools.h"
#include "foundation/log/PelmorAssert.h"
#include "foundation/log/PelmorLog.h"
#include "foundation/text/Excerpt.h"
#include "platform/FirebaseBridge.h"

using namespace Pelmor::Utilities;

namespace Pelmor::RemoteConfig {
namespace {

constexpr std::string_view DefaultsFile = "RemoteConfig/defaults.json";

std::string GetConfigDataJson(const RemoteConfig::Values& values, auto form) {
    JSONObject dict;
    for (const auto& [key, value] : values) {
        if (dict.TryAdd(key, std::invoke(form, value))) continue;
        PelmorAssert::Code(CompositeFormat("GetConfigDataJson - Duplicate keys in jsonDict! Key: {0}", key));
    }
    return toJson(dict, true);
}

}  // namespace

RemoteConfig::RemoteConfig() {
    Expose("Callback_GetActivatedFetchedConfigData",
           [this](const std::string& json) { Callback_GetActivatedFetchedConfigData(json); });
}

void RemoteConfig::Initialize(Completion onInitializeComplete, Completion onFetchComplete,
                              Completion onActivateComplete, bool isDeveloperMode) {
    if (_IsOnline) return PelmorLog::Error(LogChannel, "Already initialized!");
    _OnInitializeComplete = std::move(onInitializeComplete);
    _OnFetchComplete = std::move(onFetchComplete);
    _OnActivateComplete = std::move(onActivateComplete);
    _IsDeveloperMode = isDeveloperMode;
    StartRoutine(LoadDefaults());
}

Routine RemoteConfig::LoadDefaults() {
    auto request = WebClient::ReadStreamingAsset(std::string(DefaultsFile));
    do {
        co_await NextFrame();
    } while (!request->IsDone());
    _ActiveConfigValues = DeserializeConfigValues(Utf8::FromFileBytes(request->Reply().Text));
    request.reset();

    const bool hasDefaults = !_ActiveConfigValues.empty();
    if (hasDefaults) {
        const JavaHandle service = FirebaseClass();
        _IsOnline = service && service->Call<bool>("InitRemoteConfig", _IsDeveloperMode,
                                                   SerializeDefaultConfigValues(_ActiveConfigValues));
    } else {
        PelmorLog::Error(LogChannel, "{0} is missing or holds no JSON object of values", GetDefaultsFilePath());
    }
    Report(_OnInitializeComplete, hasDefaults);
}

void RemoteConfig::FetchAsync() {
    if (!_IsOnline) {
        PelmorLog::Error(LogChannel, "FetchAsync - Fetch called when remote config not connected to service");
        StartRoutine(ReportFetchFailure());
    } else if (!_IsFetchingData && DateTime::Now() > NextFetchTimestamp) {
        _IsFetchingData = true;
        if (const JavaHandle service = FirebaseClass()) service->Call("FetchRemoteConfigData", _CacheDuration);
    }
}

Routine RemoteConfig::ReportFetchFailure() {
    co_await EndOfFrame();
    Report(_OnFetchComplete, false);
}

void RemoteConfig::Callback_GetActivatedFetchedConfigData(const std::string& configDataJson) {
    const bool success = TakeReply(configDataJson);
    _IsFetchingData = false;
    Report(_OnFetchComplete, success);
}

bool RemoteConfig::TakeReply(const std::string& json) {
    if (json.empty()) {
        PelmorLog::Error(LogChannel, "Callback_GetActivatedFetchedConfigData - No fetched data returned.");
        return false;
    }
    NextFetchTimestamp = DateTime::Now().AddSeconds(_CacheDuration);
    _FetchedConfigValues = DictionaryExtensions::DeepCopyCloneable(_ActiveConfigValues);

    const JSONValue reply = ReadJSONOrNull(json);
    if (!reply.As<JSONObject>()) {
        PelmorLog::Error(LogChannel,
                         "Callback_GetActivatedFetchedConfigData - Failed to parse fetched config values json string!");
        return false;
    }
    for (const auto& [key, fetched] : *reply.As<JSONObject>()) {
        RemoteConfigValue* value = _FetchedConfigValues.Find(key);
        const std::string text = JSONTools::ReadString(fetched).value_or("");
        if (value && !value->UpdateValue(text)) {
            PelmorLog::Error(
                LogChannel,
                "Callback_GetActivatedFetchedConfigData - Unable to update config value from fetched data! "
                "Key: {0}, Fetched Value: {1}",
                key, Excerpt(fetched.ToString()));
        }
    }
    return true;
}

void RemoteConfig::Activate() { Report(_OnActivateComplete, !_IsOnline || ActivateFetchedData()); }

bool RemoteConfig::ActivateFetchedData() {
    if (_FetchedConfigValues.empty()) {
        PelmorLog::Error(LogChannel, "ActivateFetchedData - No fetched data returned.");
        return false;
    }
    for (const auto& [key, fetched] : _FetchedConfigValues) {
        RemoteConfigValue* active = _ActiveConfigValues.Find(key);
        if (active && fetched.IsValid()) *active = fetched;
    }
    _FetchedConfigValues.clear();
    return true;
}

void RemoteConfig::Report(Completion completion, bool success) {
    if (completion) completion(success, *this);
}

template <class Value>
Value RemoteConfig::GetValue(std::string_view key, Value (RemoteConfigValue::*get)() const) const {
    const RemoteConfigValue* value = _ActiveConfigValues.Find(key);
    return value ? (value->*get)() : Value();
}

bool RemoteConfig::GetBoolValue(std::string_view key) const { return GetValue(key, &RemoteConfigValue::GetBoolValue); }

float RemoteConfig::GetFloatValue(std::string_view key) const {
    return GetValue(key, &RemoteConfigValue::GetFloatValue);
}

int RemoteConfig::GetIntValue(std::string_view key) const { return GetValue(key, &RemoteConfigValue::GetIntValue); }

std::string RemoteConfig::GetStringValue(std::string_view key) const {
    return GetValue(key, &RemoteConfigValue::GetStringValue);
}

bool RemoteConfig::ValidateFetched(std::string_view key, RemoteConfigValueType type, const auto& validate, auto get) {
    RemoteConfigValue* value = _FetchedConfigValues.Find(key);
    if (!value || value->ValueType() != type || !validate) return false;
    value->SetIsValid(validate((value->*get)()));
    return value->IsValid();
}

bool RemoteConfig::ValidateFetchedBoolValue(std::string_view key, const std::function<bool(bool)>& validate) {
    return ValidateFetched(key, RemoteConfigValueType::Bool, validate, &RemoteConfigValue::GetBoolValue);
}

bool RemoteConfig::ValidateFetchedFloatValue(std::string_view key, const std::function<bool(float)>& validate) {
    return ValidateFetched(key, RemoteConfigValueType::Float, validate, &RemoteConfigValue::GetFloatValue);
}

bool RemoteConfig::ValidateFetchedIntValue(std::string_view key, const std::function<bool(int)>& validate) {
    return ValidateFetched(key, RemoteConfigValueType::Int, validate, &RemoteConfigValue::GetIntValue);
}

bool RemoteConfig::ValidateFetchedStringValue(std::string_view key,
                                              const std::function<bool(const std::string&)>& validate) {
    return ValidateFetched(key, RemoteConfigValueType::String, validate, &RemoteConfigValue::GetStringValue);
}

JavaHandle RemoteConfig::FirebaseClass() { return FirebaseBridge::FindClass(LogChannel, "Firebase RemoteConfig"); }

std::string RemoteConfig::GetDefaultsFilePath() {
    return PelmorPathUtilities::Combine(Device::Current().Facts.StreamingAssetsFolder(), DefaultsFile);
}

void RemoteConfig::LoadDefaultsFile(Values& values) {
    std::string json;
    PelmorFileSystem::ReadFile(GetDefaultsFilePath(), json);
    values = DeserializeConfigValues(json);
}

RemoteConfig::Values RemoteConfig::DeserializeConfigValues(std::string_view json) {
    const JSONValue records = ReadJSONOrNull(json);
    if (!records.As<JSONObject>()) return {};
    Values values;
    for (const auto& [key, record] : *records.As<JSONObject>()) values[key].FromDict(record.As<JSONObject>());
    return values;
}

std::string RemoteConfig::SerializeConfigValues(const Values& values) {
    return GetConfigDataJson(values, RecordToValue);
}

std::string RemoteConfig::SerializeDefaultConfigValues(const Values& values) {
    return GetConfigDataJson(values, &RemoteConfigValue::GetSourceValue);
}

}  // namespace Pelmor::RemoteConfig
