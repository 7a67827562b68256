#include "support/EngineTest.h"

#include <cmath>
#include <filesystem>

namespace fs = std::filesystem;

EngineTest::EngineTest() {
    Hardware.Facts.ContentFolder = Folder.Path() + "/content";
    Hardware.Facts.PersistentDataFolder = Folder.Path() + "/data";
    fs::create_directory(Hardware.Facts.ContentFolder);
    fs::create_directory(Hardware.Facts.PersistentDataFolder);
    RestartEngine();
}

void EngineTest::RestartEngine() { Running.emplace(Hardware.Interfaces); }

void EngineTest::UseShippedContent() {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(TIDELINE_CONTENT_FOLDER)) {
        const fs::path link = Hardware.Facts.ContentFolder / entry.path().lexically_relative(TIDELINE_CONTENT_FOLDER);
        if (entry.is_directory()) {
            fs::create_directory(link);
        } else if (!fs::exists(link)) {
            fs::create_symlink(entry.path(), link);
        }
    }
}

void EngineTest::WriteContent(const std::string& path, std::string_view text) {
    WriteTestFile(Hardware.Facts.ContentFolder + "/" + path, text);
}

void EngineTest::RemoveContent(const std::string& path) { fs::remove_all(Hardware.Facts.ContentFolder + "/" + path); }

std::string EngineTest::DataPath(const std::string& path) const {
    return Hardware.Facts.PersistentDataFolder + "/" + path;
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Hardware.Clock.Now += std::chrono::microseconds(std::lround(FrameTime * 1e6f));
        Running->Frame(FrameTime);
    }
}

void EngineTest::RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / FrameTime))); }

void EngineTest::TouchDown(Vector2 point) {
    Hardware.Controls.ReportTouch(0, TouchPhase::Began, _Finger = point);
    RunFrames();
}

void EngineTest::TouchMove(Vector2 point) {
    Hardware.Controls.ReportTouch(0, TouchPhase::Moved, _Finger = point);
    RunFrames();
}

void EngineTest::TouchUp() {
    Hardware.Controls.ReportTouch(0, TouchPhase::Ended, _Finger);
    RunFrames();
}

void EngineTest::Tap(Vector2 point) {
    TouchDown(point);
    TouchUp();
}
