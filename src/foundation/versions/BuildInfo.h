#pragma once

#include <string>

#include "foundation/files/PelmorTextAsset.h"
#include "foundation/versions/ApplicationVersionInfo.h"

namespace Pelmor::Utilities {

/// The build record that ships with the application: its version numbers and a tag.
class BuildInfo : public PelmorTextAsset {
public:
    /// Loaded on first use. A missing or faulty resource leaves a fresh record.
    static BuildInfo& Instance();

    bool FromDict(const JSONObject& dict) override;
    std::optional<JSONObject> ToDict() const override;

    std::string GetAssetName() const override;
    std::string GetExtension() const override { return "json"; }
    std::string GetFolder() const override { return "BuildInfo"; }
    std::string GetAssetFilename() const override;

    ApplicationVersionInfo Version;
    ApplicationVersionInfo AppVersion;
    ApplicationVersionInfo BuildVersion;
    std::string BuildTag;
};

}  // namespace Pelmor::Utilities
