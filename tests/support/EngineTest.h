#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/device/MemoryDevice.h"
#include "support/TemporaryFolder.h"

/// A running engine on an in-memory device of 540 by 960, with a content folder and a data folder of its own, both
/// empty.
class EngineTest : public testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 60;

    EngineTest();

    /// Ends the run without a quit notice and starts another, with the same device and folders.
    void RestartEngine();

    /// Fills the content folder with links to the game's own files.
    void UseShippedContent();
    /// `path` is below the content folder: "resources/Config/manifest.json". The game's own files are never touched.
    void WriteContent(const std::string& path, std::string_view text);
    void RemoveContent(const std::string& path);
    /// The full path of a file in the persistent data folder.
    std::string DataPath(const std::string& path) const;

    /// Runs frames of 1/60 s, and moves the device's clock with them.
    void RunFrames(int count = 1);
    void RunSeconds(float seconds);

    /// Each reports one touch phase and runs one frame. Pixels from the bottom left.
    void TouchDown(Vector2 point);
    void TouchMove(Vector2 point);
    void TouchUp();
    void Tap(Vector2 point);

    /// Whether a line of the device's log holds the text.
    bool Logged(std::string_view text) const { return Hardware.Log.Count(text) > 0; }

    TemporaryFolder Folder;
    MemoryDevice Hardware;
    std::optional<Engine> Running;

private:
    Vector2 _Finger;
};
