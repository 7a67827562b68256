#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "drive/DrivenGame.h"
#include "engine/device/TemporaryFolder.h"
#include "host/Host.h"

/// One run of the whole program for one input, so that every finding can be repeated. It has the shipped content, but
/// for a first harbour that is quick to build and has every hazard from the start. A frame in which an exception
/// escapes throws.
class FuzzedGame : private DeviceLog {
public:
    static constexpr std::string_view SceneSeed = "tools/fuzz/seeds/scene.json";
    static constexpr std::string_view LevelSettingsSeed = "tools/fuzz/seeds/level-settings.json";

    FuzzedGame();

    // These come before Boot.
    void SetScene(std::string_view text) const;
    void SetLevelSettings(std::string_view text) const;
    void SetSaveFiles(std::string_view text) const;
    void SetConfiguration(std::string_view text);

    /// Runs to the main menu; false when the program refuses to start.
    bool Boot();
    /// Runs until the ad networks have started and have ads.
    void WaitForAds();
    /// Does nothing when no such button is visible.
    void Press(std::string_view button);
    /// Starts a game, and has the automatic player play a little of it in fast-forward.
    void Play();
    /// Puts the boats across one another, and runs to the screen that follows.
    void Crash();

    DrivenGame& Game() { return *_Game; }

private:
    void Write(Severity severity, std::string_view text) override;

    TemporaryFolder _Data;
    MemoryDevice _Hardware;
    HostOptions _Host;
    std::string _EscapedException;
    std::optional<DrivenGame> _Game;
};
