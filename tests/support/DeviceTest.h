#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/device/MemoryDevice.h"
#include "engine/device/TemporaryFolder.h"
#include "support/TestFiles.h"

/// An in-memory device of 540 by 960, with a content folder and a data folder of its own, both empty.
class DeviceTest : public testing::Test {
protected:
    DeviceTest();

    /// Fills the content folder with links to the game's own files.
    void UseShippedContent();
    /// `path` is below the content folder: "resources/Config/manifest.json". The game's own files are never touched.
    void WriteContent(const std::string& path, std::string_view text);
    void RemoveContent(const std::string& path);
    /// The full path of a file in the persistent data folder.
    std::string DataPath(const std::string& path) const;

    /// Whether a line of the device's log holds the text.
    bool Logged(std::string_view text) const { return Hardware.Log.Count(text) > 0; }

    TemporaryFolder Folder;
    MemoryDevice Hardware;
};
