#include "foundation/versions/BuildInfo.h"

#include "engine/core/RunLocal.h"
#include "foundation/files/PelmorPathUtilities.h"
#include "foundation/json/DictionaryHelper.h"
#include "foundation/log/LogChannels.h"
#include "foundation/log/PelmorLog.h"

namespace Pelmor::Utilities {
namespace {

using namespace DictionaryHelper;

constexpr std::pair<std::string_view, ApplicationVersionInfo BuildInfo::*> VersionKeys[] = {
    {"V", &BuildInfo::Version}, {"AV", &BuildInfo::AppVersion}, {"BV", &BuildInfo::BuildVersion}};
constexpr std::string_view BuildTagKey = "BT";

RunLocal<std::optional<BuildInfo>> SharedRecord;

BuildInfo Load() {
    try {
        if (BuildInfo record; record.LoadFromFile()) return record;
    } catch (const JSONError& error) {
        PelmorLog::Error(UtilitiesLogChannel, "The build record cannot be read: {0}", error.what());
    }
    return {};
}

}  // namespace

BuildInfo& BuildInfo::Instance() {
    if (!*SharedRecord) *SharedRecord = Load();
    return **SharedRecord;
}

bool BuildInfo::FromDict(const JSONObject& dict) {
    for (const auto& [key, version] : VersionKeys) {
        (this->*version).SetFromString(ReadOptionalString(dict, key, ApplicationVersionInfo::GetDefaultString()));
    }
    BuildTag = ReadString(dict, BuildTagKey);
    return true;
}

std::optional<JSONObject> BuildInfo::ToDict() const {
    JSONObject dict;
    for (const auto& [key, version] : VersionKeys) {
        AddString(dict, key, (this->*version).ToString(), ApplicationVersionInfo::GetDefaultString());
    }
    AddString(dict, BuildTagKey, BuildTag);
    return dict;
}

std::string BuildInfo::GetAssetName() const { return PelmorPathUtilities::Combine(GetFolder(), "BuildInfo"); }

std::string BuildInfo::GetAssetFilename() const {
    return PelmorPathUtilities::Combine("Game/Resources", GetAssetName() + "." + GetExtension());
}

}  // namespace Pelmor::Utilities
