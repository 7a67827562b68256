/*
 * Keeps one locale record and one language map in the shared instance, and looks up the language
 * code of the first in the second. GetCurrentLocale goes through the virtual
 * GetCurrentLocale_Internal, which on Android fills the record and then calls CurrentLocaleUpdated
 * to log and signal. The map is read from its resource on first use.
 */
#include "foundation/device/PelmorLocaleManager.h"

#include "engine/core/Utf8.h"
#include "foundation/bridge/PelmorAndroidUtilities.h"
#include "foundation/files/PelmorResourceHelper.h"
#include "foundation/json/DictionaryHelper.h"
#include "foundation/log/PelmorLog.h"

using namespace Pelmor::Utilities;

namespace {

PelmorLocaleManager::LanguageMap ParseLanguageMap(std::string_view json) {
    try {
        PelmorLocaleManager::LanguageMap map;
        const JSONObject standards = dictionaryFromJson(json).value_or(JSONObject());
        for (const auto& [standard, codes] : standards) {
            DictionaryHelper::ReadDictionaryStringString(standards, standard, map[standard]);
        }
        return map;
    } catch (const JSONError&) {
        // One faulty entry drops the whole map, with the standards already read.
        return {};
    }
}

}  // namespace

const PelmorLocaleInfo* PelmorLocaleManager::GetCurrentLocale(bool refresh) {
    PelmorLocaleManager& instance = GetInstance();
    // Asks for a log line on a refresh or while there is no record; CurrentLocaleUpdated writes it
    // and clears the flag.
    instance._ForceLogLocale |= refresh || !instance._CurrentLocale;
    return instance.GetCurrentLocale_Internal(refresh);
}

std::string PelmorLocaleManager::GetLanuageCodeForStandard(std::string_view standard) {
    const StringMap* codes = GetInstance().GetLanguageMap().Find(standard);
    // Each step runs only if the one before found something, so an unknown standard does not even
    // read the locale.
    const PelmorLocaleInfo* locale = codes ? GetCurrentLocale() : nullptr;
    const std::string* code = locale ? codes->Find(locale->LanguageCode) : nullptr;
    return code ? *code : "";
}

const PelmorLocaleManager::LanguageMap& PelmorLocaleManager::GetLanguageMap() {
    if (!_LanguageMap) {
        const auto file = PelmorResourceHelper::LoadResource<TextAsset>(_LanguageFilePath);
        // A failed load is stored as an empty map, so it is not tried again.
        _LanguageMap = file ? ParseLanguageMap(Utf8::FromFileBytes(file->Text)) : LanguageMap();
    }
    return *_LanguageMap;
}

// Serves the platforms that do not override it.
const PelmorLocaleInfo* PelmorLocaleManager::GetCurrentLocale_Internal(bool /*refresh*/) {
    PelmorLog::Error(LogChannel, "GetCurrentLocale: Invalid Platform!");
    return nullptr;
}

void PelmorLocaleManager::CurrentLocaleUpdated() {
    if (std::exchange(_ForceLogLocale, false)) {
        PelmorLog::ForceLog(LogChannel, "CurrentLocaleUpdated: {0}",
                            _CurrentLocale ? ToJSONString(*_CurrentLocale) : "*** NULL ***");
    }
    (*OnCurrentLocaleUpdated)();
}

PelmorLocaleManager_Android::PelmorLocaleManager_Android()
    : _LocaleClass(PelmorAndroidUtilities::GetAndroidJavaClass("com.pelmor.pelmorutilities.PelmorLocale")) {}

const PelmorLocaleInfo* PelmorLocaleManager_Android::GetCurrentLocale_Internal(bool refresh) {
    if (!_LocaleClass) return nullptr;
    if (refresh || !_CurrentLocale) {
        _CurrentLocale = PelmorLocaleInfo(_LocaleClass->Call<std::string>("GetCurrentLocale"));
        // The record is stored first, so listeners that ask for the locale get the new one.
        CurrentLocaleUpdated();
    }
    return &*_CurrentLocale;
}
