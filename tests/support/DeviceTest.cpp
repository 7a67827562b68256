/*
 * Gives a test a content folder and a data folder inside one temporary folder, and points the
 * in-memory device at both. Tests then link, write or remove content by paths relative to the
 * content folder.
 */
#include "support/DeviceTest.h"

#include <filesystem>

namespace fs = std::filesystem;

DeviceTest::DeviceTest() {
    Hardware.Facts.ContentFolder = Folder.Path() + "/content";
    Hardware.Facts.PersistentDataFolder = Folder.Path() + "/data";
    fs::create_directory(Hardware.Facts.ContentFolder);
    fs::create_directory(Hardware.Facts.PersistentDataFolder);
}

void DeviceTest::UseShippedContent() {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(TIDELINE_CONTENT_FOLDER)) {
        const fs::path link = Hardware.Facts.ContentFolder / entry.path().lexically_relative(TIDELINE_CONTENT_FOLDER);
        if (entry.is_directory()) {
            // Folders are made anew and files are linked, so that adding or removing content
            // changes the test's tree and not the shipped one.
            fs::create_directory(link);
        } else if (!fs::exists(link)) {
            // A file that is already there, such as one written by the test, wins over the shipped
            // one.
            fs::create_symlink(entry.path(), link);
        }
    }
}

void DeviceTest::WriteContent(const std::string& path, std::string_view text) {
    WriteTestFile(Hardware.Facts.ContentFolder + "/" + path, text);
}

void DeviceTest::RemoveContent(const std::string& path) { fs::remove_all(Hardware.Facts.ContentFolder + "/" + path); }

std::string DeviceTest::DataPath(const std::string& path) const {
    return Hardware.Facts.PersistentDataFolder + "/" + path;
}
