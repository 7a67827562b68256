// tideline-save-trials KILLS [SEED] shows that saves survive kills, a full disk and a folder that cannot be written.
// See docs/testing.md.

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "app/save/PlayerManager.h"
#include "app/save/PreferenceManager.h"
#include "app/save/RecordManager.h"
#include "desktop/DataFolder.h"
#include "engine/device/TemporaryFolder.h"
#include "foundation/helpers/RandomStream.h"
#include "game/sim/GameSimMode.h"
#include "harness/Checks.h"
#include "harness/ChildProcess.h"
#include "harness/Pilot.h"
#include "harness/Tool.h"
#include "host/Host.h"
#include "saves/Hardships.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int MaxGames = 50;
constexpr float MaxSecondsOfGame = 600;

struct Phone : MemoryDevice {
    explicit Phone(const std::string& dataFolder) {
        DrivenGame::Furnish(Facts);
        Facts.PersistentDataFolder = dataFolder;
    }
};

/// The whole program, launched on a data folder and taken into a running game.
struct Launch {
    Launch(const std::string& dataFolder, int seed)
        : Hardware(dataFolder), Lock(HoldDataFolder(dataFolder, Hardware.Log)), Game(Hardware, Hardware.Log, {}, seed) {
        Player.ReachGame();
    }

    int Best() const { return Game.Sim().GetHighScore(); }

    void Book(int score) const {
        RecordManager::UpdateRecords(Game.Sim().LevelID(), PlayerManager::GetActivePlayerId(), score, 0, 0);
    }

    /// Ends in the next game.
    void PlayToNewBest() {
        const GameSimMode& sim = Game.Sim();
        Game.SetAutoplay(true);
        const int best = Best();
        for (int games = 0; Best() == best; ++games) {
            Require(games < MaxGames && Game.RunUntil([&] { return sim.IsGameOver(); }, MaxSecondsOfGame),
                    "the automatic player sets no record");
            Player.ReachGame();
        }
    }

    void ChangeSetting() {
        Player.ReachMainMenu();
        for (const char* button : {"Settings", "Sound", "Back"}) Game.Tap(button);
    }

    void RequireErrorAbout(std::string_view file) const {
        const auto namesFile = [&](const std::string& line) { return line.find(file) != line.npos; };
        Require(std::ranges::any_of(Hardware.Log.Errors(), namesFile), "no error line says that {} was not saved",
                file);
    }

    Phone Hardware;
    std::optional<FolderLock> Lock;
    DrivenGame Game;
    Pilot Player{Game};
};

void RequireSuccess(const std::function<void()>& work) {
    const std::optional<std::string> failure = ChildProcess(work).Wait();
    Require(!failure, "A trial failed: {}", failure.value_or(""));
}

/// What a writer has got done, for the process that kills it.
struct Progress {
    std::atomic<int> SavedBest;
    std::atomic<Clock::rep> RoundTime;  ///< Of one write of each file; 0 before the first.
};

/// Launches after the last kill, sees that nothing was lost, and then saves ever better scores until it is killed.
void CheckAndKeepSaving(const std::string& dataFolder, int seed, Progress& progress) {
    const Launch launch(dataFolder, seed);
    const std::vector<std::string> errors = launch.Hardware.Log.Errors();
    Require(errors.empty(), "the launch logs: {}", errors.empty() ? "" : errors.front());
    // The kill may have come between a save and the word of it.
    const int saved = progress.SavedBest;
    Require(launch.Best() == saved || launch.Best() == saved + 1, "the best score was {} and is {}", saved,
            launch.Best());

    for (int best = launch.Best() + 1;; ++best) {
        const Clock::time_point start = Clock::now();
        launch.Book(best);
        Require(RecordManager::Save(), "the records cannot be saved");
        progress.SavedBest = best;
        Require(PreferenceManager::Save() && PlayerManager::Save(), "the players cannot be saved");
        progress.RoundTime = (Clock::now() - start).count();
    }
}

ptrdiff_t CountFiles(const std::string& folder) {
    return std::distance(std::filesystem::directory_iterator(folder), {});
}

void TryKills(int kills, int seed) {
    constexpr int SaveFiles = 3;
    const TemporaryFolder data;
    const SharedValue<Progress> progress;
    RandomStream random(seed);
    // One more, whose launch checks the last.
    for (int kill = 0; kill <= kills; ++kill) {
        progress->RoundTime = 0;
        ChildProcess writer([&] { CheckAndKeepSaving(data.Path(), seed + kill, *progress); });
        while (progress->RoundTime == 0 && writer.IsRunning())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(Clock::duration(progress->RoundTime) * random.Range(0.0f, 2.0f));
        Require(writer.Kill(), "The launch after kill {} failed.", kill);
        const ptrdiff_t files = CountFiles(data.Path() + "/Data");
        Require(files <= 2 * SaveFiles, "Half-written files pile up: after kill {} there are {}.", kill, files);
    }
    fmt::print("{} kills in {} saves of the records: the best score survived each\n", kills,
               progress->SavedBest.load());
}

/// The game must set a record and change a setting, say that it could save neither, and play on.
void PlayWithoutSaving(const std::string& dataFolder, int seed, int earlierBest) {
    Launch launch(dataFolder, seed);
    Require(launch.Best() == earlierBest, "the best score was {} and is {}", earlierBest, launch.Best());
    launch.PlayToNewBest();
    launch.RequireErrorAbout("record.data");
    launch.ChangeSetting();
    launch.RequireErrorAbout("prefs.data");
    launch.Player.ReachGame();
    Require(std::ranges::none_of(launch.Hardware.Log.Errors(), ReportsEscapedException), "an exception escaped");
    Require(launch.Game.Quit() == EXIT_SUCCESS, "the application ends with a failure");
}

/// An `earlierBest` of 0 stands for a first start.
void TryHardship(std::string_view name, std::string_view (*impose)(const std::string&), int earlierBest, int seed) {
    const TemporaryFolder data;
    const SharedValue<std::string_view> means;
    RequireSuccess([&] {
        if (earlierBest > 0) {
            const Launch launch(data.Path(), seed);
            launch.Book(earlierBest);
            RecordManager::Save();
        }
        *means = impose(data.Path());
        PlayWithoutSaving(data.Path(), seed, earlierBest);
        Require(Launch(data.Path(), seed).Best() == earlierBest, "the earlier best score is lost");
    });
    Hardships::AllowWriting(data.Path());
    fmt::print("{} (by {}), with a best score of {}: it is kept, the game plays on, and the log names the files\n",
               name, *means, earlierBest);
}

void TrySaves(int kills, int seed) {
    for (const int earlierBest : {0, 1}) {
        TryHardship("a full disk", Hardships::FillDisk, earlierBest, seed);
        TryHardship("an unwritable folder", Hardships::ForbidWriting, earlierBest, seed);
    }
    TryKills(kills, seed);
}

}  // namespace

int main(int argc, char* argv[]) { return RunTool(argc, argv, "KILLS", TrySaves); }
