#pragma once

#include <string>
#include <string_view>

#include "foundation/json/IParsableJSONListElement.h"

/// The base of records that load themselves from a JSON text resource.
class PelmorTextAsset : public Pelmor::Utilities::IParsableJSONListElement {
public:
    /// False when the resource is missing. Throws JSONError as FromJSONString does.
    bool LoadFromFile();
    /// Resources are read-only on a device, so nothing is saved.
    virtual bool SaveToFile(std::string_view logChannel);

    /// These two only report that they were not overridden.
    bool FromDict(const JSONObject& dict) override;
    std::optional<JSONObject> ToDict() const override;

    /// The resource's path, without extension.
    virtual std::string GetAssetName() const { return ""; }

    /// Where the asset lives in the authoring project.
    virtual std::string GetExtension() const { return "txt"; }
    virtual std::string GetFolder() const { return "Resources"; }
    virtual std::string GetAssetFilename() const;
    virtual std::string GetAssetPathName() const;
    virtual std::string GetAssetFullPath() const;
};
