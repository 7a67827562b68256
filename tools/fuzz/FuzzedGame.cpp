/*
 * Lays one fuzz input out as files, runs the whole game on them, and turns an exception that
 * reaches the log into a failure. The setters write into a content copy shared by the runs of this
 * process, or into the run's own data folder. Boot then creates the game that the later methods
 * drive, so it must come before them.
 */
#include "fuzz/FuzzedGame.h"

#include <filesystem>
#include <fstream>

#include "fuzz/FuzzTarget.h"
#include "game/objects/Boat.h"
#include "game/sim/GameSimMode.h"
#include "harness/Checks.h"
#include "harness/Pilot.h"
#include "harness/Tool.h"

namespace fs = std::filesystem;

namespace {

constexpr int Second = DrivenGame::FramesPerSecond;

/// A copy of the shipped one, made once.
const std::string& ContentFolder() {
    static const TemporaryFolder folder;
    if (fs::is_empty(folder.Path()))
        fs::copy(TIDELINE_SOURCE_FOLDER "/content", folder.Path(), fs::copy_options::recursive);
    return folder.Path();
}

void Put(const fs::path& file, std::string_view text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

}  // namespace

FuzzedGame::FuzzedGame() {
    _Hardware.Facts.ContentFolder = ContentFolder();
    _Hardware.Facts.PersistentDataFolder = _Data.Path();
    // The content copy outlives a run, so both seeds are written back each time. Otherwise this
    // run could boot on the input of an earlier one.
    SetScene(ReadSeeds(SceneSeed).front());
    SetLevelSettings(ReadSeeds(LevelSettingsSeed).front());
}

void FuzzedGame::SetScene(std::string_view text) const { Put(ContentFolder() + "/scenes/Harbours/GullBay.json", text); }

void FuzzedGame::SetLevelSettings(std::string_view text) const {
    Put(ContentFolder() + "/resources/Levels/GullBay.json", text);
}

void FuzzedGame::SetSaveFiles(std::string_view text) const {
    for (const char* name : {"Player", "prefs", "record"})
        Put(fmt::format("{}/Data/{}.data", _Data.Path(), name), text);
}

void FuzzedGame::SetConfiguration(std::string_view text) {
    _Host.ConfigSource = _Data.Path() + "/config.json";
    Put(_Host.ConfigSource, text);
}

void FuzzedGame::Write(Severity, std::string_view text) {
    // Only kept here: the hook that Boot sets throws it when a frame ends, so one logged while the
    // game is still being constructed fails the first frame.
    if (ReportsEscapedException(text)) _EscapedException = text;
}

bool FuzzedGame::Boot() {
    _Game.emplace(_Hardware, static_cast<DeviceLog&>(*this), _Host, DrivenGame::DefaultSeed);
    _Game->AfterFrame = [this] { Require(_EscapedException.empty(), "{}", _EscapedException); };
    const auto hasRefused = [] { return Engine::Current().RequestedExitStatus().has_value(); };
    Require(_Game->RunUntil([&] { return _Game->Screen() == "MainMenu" || hasRefused(); }), "the boot never ends");
    return !hasRefused();
}

void FuzzedGame::WaitForAds() { _Game->RunFrames(5 * Second); }

void FuzzedGame::Press(std::string_view button) {
    if (IsVisible(button)) _Game->Tap(button);
    _Game->RunFrames(2);
}

void FuzzedGame::Play() {
    for (const char* button : {"AdClose", "Play", "AdClose", "Speed"}) Press(button);
    _Game->SetAutoplay(true);
    _Game->RunFrames(4 * Second);
}

void FuzzedGame::Crash() {
    float heading = 0;
    for (Boat* boat : _Game->Sim().Boats()) {
        boat->ClearPath();
        boat->SetPosition({});
        // With every boat on the same point, the growing angle turns each differently: the first
        // by 50, the third by 150.
        boat->Object().Rotate(Axis::Up, heading += 50);
    }
    _Game->RunUntil([&] { return _Game->Screen() != "GameSim"; }, 5);
}
