/*
 * Checks how players, preferences and records reach the disk and what becomes of files that cannot
 * be used. Start restarts the engine and initializes the three managers without loading, while the
 * files stay, so it plays the part of the game's next start. The tests put something into the Data
 * folder, load or save, and look at the files, the log and a fresh load. Flush errors come from
 * the fsync defined here, which fails for folders while an UnflushableFolders lives.
 */
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <functional>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "app/save/PlayerManager.h"
#include "app/save/PreferenceManager.h"
#include "app/save/RecordManager.h"
#include "app/save/SaveFile.h"
#include "support/EngineTest.h"
#include "support/OrdinaryUser.h"

namespace {

/// While this lives, the system fails to flush any folder to the disk, with that error.
class UnflushableFolders {
public:
    explicit UnflushableFolders(int error) { _Error = error; }
    ~UnflushableFolders() { _Error = 0; }
    // A copy would clear the shared error when it dies, while the first object still needs it.
    UnflushableFolders(const UnflushableFolders&) = delete;
    UnflushableFolders& operator=(const UnflushableFolders&) = delete;

    static int Error() { return _Error; }

private:
    // Atomic, so that a flush on another thread may read it. 0 leaves every flush to the system.
    static inline std::atomic<int> _Error = 0;
};

}  // namespace

/// Takes the place of the system library's in this program, so that a flush can fail as a failing disk makes it fail.
extern "C" int fsync(int descriptor) {
    struct stat status {};
    const int error = UnflushableFolders::Error();
    // Only folders fail. A file, or a descriptor that fstat rejects, goes on to the system, so the
    // contents of a save are still flushed.
    if (error != 0 && fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
        errno = error;
        return -1;
    }
    // Calling fsync by name would come back to this function, so the system call is made directly.
    // It sets errno itself when it fails.
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}

namespace {

class SaveDataTest : public EngineTest {
protected:
    SaveDataTest() { Start(); }

    void Start() {
        RestartEngine();
        PlayerManager::Initialize();
        PreferenceManager::Initialize();
        RecordManager::Initialize();
    }
};

TEST_F(SaveDataTest, TheFilesKeepTheirFormatAndAreReadAtTheNextStart) {
    PlayerManager::SetActivePlayer(PlayerManager::CreatePlayer("Åse"));
    PreferenceManager::GetPlayer(1)->SoundEnabled = false;
    RecordManager::UpdateRecords(3, 1, 12, 2, 1);
    ASSERT_TRUE(PlayerManager::Save() && PreferenceManager::Save() && RecordManager::Save());

    // The whole text is compared, so even a new order of the keys shows.
    EXPECT_EQ(ReadTestFile(DataPath("Data/Player.data")), R"({"Players":[{"UniqueID":1,"Name":"Åse"}],"ActiveID":1})");
    EXPECT_EQ(ReadTestFile(DataPath("Data/prefs.data")),
              R"({"PlayerPrefs":[{"UniqueID":1,"SoundEnabled":false,"MusicVolume":0.75,"EffectsVolume":0.75,)"
              R"("FastForwardSpeed":1.5,"HighQuality":true,"Options":151}]})");
    EXPECT_EQ(ReadTestFile(DataPath("Data/record.data")),
              R"({"LevelRecords":[{"levelId":3,"playerId":1,"lifetimePlayCount":1,"lifetimeCargo":12,"maxCargo":12,)"
              R"("lifetimePirateKills":2,"lifetimeMonsterKills":1,"serverCopyNeedsUpdate":true,"serverUpdateId":0}]})");

    Start();
    ASSERT_TRUE(PlayerManager::Load() && PreferenceManager::Load() && RecordManager::Load());
    EXPECT_EQ(PlayerManager::GetActivePlayer()->Name, "Åse");
    EXPECT_FALSE(PreferenceManager::GetPlayer(1)->SoundEnabled);
    EXPECT_TRUE(PreferenceManager::GetPlayer(2)->SoundEnabled);
    EXPECT_EQ(RecordManager::GetMaxCargoRecordForLevel(3, 1), 12);
}

TEST_F(SaveDataTest, EveryDamagedFileIsKeptUnderANameOfItsOwn) {
    const std::pair<const char*, const char*> cases[] = {{R"({"LevelRecords":[{"maxCargo":9)", ".damaged"},
                                                         {R"({"LevelRecords":7})", ".damaged2"},
                                                         {"[]", ".damaged3"},
                                                         {"null", ".damaged4"}};
    const std::string path = DataPath("Data/record.data");
    for (const auto& [text, suffix] : cases) {
        WriteTestFile(path, text);
        Start();
        EXPECT_FALSE(RecordManager::Load()) << text;
        EXPECT_TRUE(Logged("kept as " + path + suffix));
        EXPECT_TRUE(RecordManager::Save());
    }
    // Compared after the last round, so that a later file kept under an earlier one's name would
    // be noticed.
    for (const auto& [text, suffix] : cases) EXPECT_EQ(ReadTestFile(path + suffix), text);
}

TEST_F(SaveDataTest, WhatCannotBeASaveIsSetAsideUnread) {
    const std::string path = DataPath("Data/record.data");
    const std::string best = R"({"LevelRecords":[{"levelId":1,"playerId":1,"maxCargo":9}]})";
    // Trailing spaces keep the JSON valid, so nothing but the size can be the reason for a
    // refusal. The size must not be below that of best, or the subtraction wraps round.
    const auto padded = [&](std::uintmax_t size) { return best + std::string(size - best.size(), ' '); };
    // The pipe must be recognized before it is read, as reading would wait for a writer that never
    // comes. The link leads to a device, so it is judged by its target.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { std::filesystem::create_directories(path + "/photos"); }, "it is not a regular file"},
        {[&] { mkfifo(path.c_str(), 0600); }, "it is not a regular file"},
        {[&] { std::filesystem::create_symlink("/dev/null", path); }, "it is not a regular file"},
        {[&] { WriteTestFile(path, padded(SaveFile::MaxBytes + 1)); }, "too large to be the game's"},
    };
    for (const auto& [make, reason] : cases) {
        std::filesystem::create_directories(DataPath("Data"));
        make();
        Start();
        EXPECT_FALSE(RecordManager::Load()) << reason;
        EXPECT_TRUE(Logged(std::string(reason) + "), and is kept as " + path + ".damaged")) << reason;
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_TRUE(RecordManager::Save());
        EXPECT_TRUE(std::filesystem::is_regular_file(path)) << reason;
        // The path has to be free, or the next pipe or link could not be made.
        std::filesystem::remove(path);
    }
    EXPECT_TRUE(std::filesystem::exists(path + ".damaged/photos"));

    // One that comes while the game runs is moved at the next save, beside those moved before.
    std::filesystem::create_directory(path);
    EXPECT_TRUE(RecordManager::Save());
    // Four were set aside in the loop, so this one gets the number 5.
    EXPECT_TRUE(std::filesystem::is_directory(path + ".damaged5"));
    EXPECT_TRUE(std::filesystem::is_regular_file(path));

    // The limit itself is allowed; one byte more was refused above.
    WriteTestFile(path, padded(SaveFile::MaxBytes));
    Start();
    EXPECT_TRUE(RecordManager::Load());
    EXPECT_EQ(RecordManager::GetMaxCargoRecordForLevel(1, 1), 9);
}

TEST_F(SaveDataTest, NothingIsSavedOverADamagedFileUntilItCanBeMoved) {
    const std::string path = DataPath("Data/record.data");
    WriteTestFile(path, "{");
    {
        const OrdinaryUser player(Folder.Path());
        // A user with full rights is stopped by no permission, so the test would prove nothing.
        if (!player.Holds()) GTEST_SKIP() << "Nothing is refused to this user";
        // Without the right to write, no entry of the folder can be renamed, while the file in it
        // can still be read.
        std::filesystem::permissions(DataPath("Data"),
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        EXPECT_FALSE(RecordManager::Load());
        EXPECT_FALSE(RecordManager::Save());
        std::filesystem::permissions(DataPath("Data"), std::filesystem::perms::owner_all);
    }
    EXPECT_TRUE(Logged("cannot be moved (Permission denied)"));
    EXPECT_EQ(Hardware.Log.Count("[PelmorFileSystem]"), 0) << "no write was tried";
    EXPECT_EQ(ReadTestFile(path), "{");

    // The folder is writable again, so the save moves the damaged file first and then writes the
    // new one.
    EXPECT_TRUE(RecordManager::Save());
    EXPECT_EQ(ReadTestFile(path + ".damaged"), "{");
}

TEST_F(SaveDataTest, ASaveIsDoneOnceItIsInPlaceThoughItsFolderCannotBeFlushed) {
    RecordManager::UpdateRecords(1, 1, 4, 0, 0);
    std::filesystem::create_directories(DataPath("Data"));
    {
        const OrdinaryUser player(Folder.Path());
        if (!player.Holds()) GTEST_SKIP() << "Nothing is refused to this user";
        // Written and searched, but not read: the folder cannot be opened to be flushed.
        std::filesystem::permissions(DataPath("Data"),
                                     std::filesystem::perms::owner_write | std::filesystem::perms::owner_exec);
        // The new file is already in place when its folder cannot be opened, so the answer is true
        // and the log gets a warning, not an error.
        EXPECT_TRUE(RecordManager::Save());
        std::filesystem::permissions(DataPath("Data"), std::filesystem::perms::owner_all);
    }
    EXPECT_EQ(Hardware.Log.Errors(), std::vector<std::string>());
    EXPECT_EQ(Hardware.Log.Count("-WARN-"), 1);
    EXPECT_TRUE(Logged("[PelmorFileSystem]-WARN-'" + DataPath("Data/record.data") + "' is written, but its folder '" +
                       DataPath("Data") + "' could not be opened (Permission denied)"));

    Start();
    EXPECT_TRUE(RecordManager::Load());
    EXPECT_EQ(RecordManager::GetMaxCargoRecordForLevel(1, 1), 4);
}

TEST_F(SaveDataTest, AFolderThatFailsToBeFlushedWarnsAndTheSaveIsDone) {
    // A file system that cannot flush a folder keeps it safe in its own way.
    const std::pair<int, int> cases[] = {{EINVAL, 0}, {EIO, 1}};
    for (const auto& [error, warnings] : cases) {
        // This gives 4 in the first round and 9 in the second. Each is a new best, and the 9 read
        // at the end shows that the save with the failing flush reached the file.
        RecordManager::UpdateRecords(1, 1, 4 + 5 * warnings, 0, 0);
        const UnflushableFolders disk(error);
        EXPECT_TRUE(RecordManager::Save()) << error;
        EXPECT_EQ(Hardware.Log.Count("-WARN-"), warnings) << error;
    }
    EXPECT_EQ(Hardware.Log.Errors(), std::vector<std::string>());
    EXPECT_TRUE(Logged("[PelmorFileSystem]-WARN-'" + DataPath("Data/record.data") + "' is written, but its folder '" +
                       DataPath("Data") + "' could not be flushed (Input/output error)"));

    Start();
    EXPECT_TRUE(RecordManager::Load());
    EXPECT_EQ(RecordManager::GetMaxCargoRecordForLevel(1, 1), 9);
}

TEST_F(SaveDataTest, ALinkThatLeadsNowhereIsSetAsideAndNothingIsWrittenThroughOne) {
    namespace fs = std::filesystem;
    const std::string path = DataPath("Data/record.data");
    const std::string nowhere = DataPath("nowhere");
    const std::string elsewhere = DataPath("elsewhere");
    fs::create_directories(DataPath("Data"));
    fs::create_symlink(nowhere, path);
    Start();
    EXPECT_FALSE(RecordManager::Load());
    EXPECT_TRUE(Logged(path + " is unusable (it is a link that leads nowhere), and is kept as " + path + ".damaged"));

    // One that comes while the game runs goes at the next best, beside the one kept, whose name is not free.
    fs::create_symlink(elsewhere, path);
    RecordManager::UpdateRecords(1, 1, 9, 0, 0);
    EXPECT_TRUE(RecordManager::Save());
    EXPECT_TRUE(Logged("(it is a link that leads nowhere), and is kept as " + path + ".damaged2"));
    // The links were moved, not their targets. A check that follows .damaged finds no file there,
    // so the name is seen as taken only if the link itself is looked at.
    EXPECT_EQ(fs::read_symlink(path + ".damaged"), nowhere);
    EXPECT_EQ(fs::read_symlink(path + ".damaged2"), elsewhere);
    // A save written through either link would have made a file here.
    for (const std::string& target : {nowhere, elsewhere}) EXPECT_FALSE(fs::exists(fs::symlink_status(target)));

    Start();
    EXPECT_TRUE(RecordManager::Load());
    EXPECT_EQ(RecordManager::GetMaxCargoRecordForLevel(1, 1), 9);
}

TEST_F(SaveDataTest, ALinkToASaveIsReadThroughAndKeptAsideWhenTheSaveIsWritten) {
    namespace fs = std::filesystem;
    const std::string path = DataPath("Data/record.data");
    const std::string elsewhere = DataPath("elsewhere");
    const std::string kept = R"({"LevelRecords":[{"levelId":1,"playerId":1,"maxCargo":7}]})";
    WriteTestFile(elsewhere, kept);
    fs::create_directories(DataPath("Data"));
    fs::create_symlink(elsewhere, path);
    Start();
    ASSERT_TRUE(RecordManager::Load());
    EXPECT_EQ(RecordManager::GetMaxCargoRecordForLevel(1, 1), 7);

    RecordManager::UpdateRecords(1, 1, 9, 0, 0);
    EXPECT_TRUE(RecordManager::Save());
    EXPECT_TRUE(Logged(path + " is unusable (it is a link), and is kept as " + path + ".damaged"));
    EXPECT_EQ(fs::read_symlink(path + ".damaged"), elsewhere);
    // The save behind the link keeps its old text: the new one replaces the link, not the file it
    // leads to.
    EXPECT_EQ(ReadTestFile(elsewhere), kept);
    // Without symlink_status the check would follow a link and be true for one as well.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));

    Start();
    EXPECT_TRUE(RecordManager::Load());
    EXPECT_EQ(RecordManager::GetMaxCargoRecordForLevel(1, 1), 9);
}

TEST_F(SaveDataTest, AHandEditedFileMayLackFieldsAndHoldExtremes) {
    // A null entry is passed over, an unknown key ignored and a missing volume replaced by its
    // default.
    WriteTestFile(DataPath("Data/prefs.data"), R"({"PlayerPrefs":[null,{"UniqueID":1,"Options":48,"Later":1}]})");
    WriteTestFile(DataPath("Data/record.data"), R"({"LevelRecords":[{"playerId":1,"lifetimeCargo":2147483647}]})");
    ASSERT_TRUE(PreferenceManager::Load() && RecordManager::Load());

    using enum GamePreferences::Option;
    const auto preferences = PreferenceManager::GetPlayer(1);
    EXPECT_EQ(preferences->MusicVolume, 0.75f);
    // HasOption wants all the given flags, as the last check shows with one of the two gone.
    EXPECT_TRUE(preferences->HasOption(VerticalGame | HorizontalGame));
    // HasAudio is not set, and clearing it must not switch it on.
    preferences->SetOption(HorizontalGame | HasAudio, false);
    EXPECT_EQ(preferences->Options, VerticalGame);
    EXPECT_FALSE(preferences->HasOption(VerticalGame | HorizontalGame));

    // The record has no play count, so the average must come out as 0 rather than divide by it.
    EXPECT_EQ(RecordManager::GetAverageCargoForLevel(0, 1), 0);
    RecordManager::UpdateRecords(0, 1, 5, 0, 0);
    // The sum stays at the largest int instead of overflowing.
    EXPECT_EQ(RecordManager::GetLifetimeCargo(1), 2147483647);
}

TEST_F(SaveDataTest, AFastForwardSpeedThatNoGameSurvivesGivesWayToTheDefault) {
    // 3e38 still fits a float, so it is refused for its size and not as unreadable.
    const std::pair<std::string, float> cases[] = {{"3", 3}, {"0.5", 0.5f}, {"0", 1.5f}, {"-2", 1.5f}, {"3e38", 1.5f}};
    for (const auto& [stored, expected] : cases) {
        WriteTestFile(DataPath("Data/prefs.data"), R"({"PlayerPrefs":[{"FastForwardSpeed":)" + stored + "}]}");
        ASSERT_TRUE(PreferenceManager::Load());
        EXPECT_EQ(PreferenceManager::GetPlayer(0)->FastForwardSpeed, expected) << stored;
    }
}

TEST_F(SaveDataTest, AFailedWriteIsReportedAndMadeUpForByTheNext) {
    // A file where the folder should be makes the write fail.
    WriteTestFile(DataPath("Data"), "in the folder's way");
    RecordManager::UpdateRecords(1, 1, 4, 0, 0);
    EXPECT_FALSE(RecordManager::Save());
    EXPECT_TRUE(Logged("record.data could not be saved"));

    std::filesystem::remove(DataPath("Data"));
    // The failed save kept the record in memory, so this one writes it.
    EXPECT_TRUE(RecordManager::Save());
    Start();
    RecordManager::Load();
    EXPECT_EQ(RecordManager::GetMaxCargoRecordForLevel(1, 1), 4);
}

TEST_F(SaveDataTest, PlayersGetTheSmallestFreeId) {
    using namespace PlayerManager;
    for (const char* name : {"a", "b", "c", "d"}) CreatePlayer(name);
    SetActivePlayer(3);
    EXPECT_TRUE(DeletePlayer(3));
    EXPECT_FALSE(IsActivePlayerSet());
    EXPECT_FALSE(DeletePlayer(3));
    EXPECT_FALSE(UpdatePlayer(3, "x"));
    SetActivePlayer(3);
    // 0 means that no player is active; -1, further down, that there is no database.
    EXPECT_EQ(GetActivePlayerId(), 0);
    EXPECT_TRUE(Logged("PlayerManager.SetActivePlayer(): The Player with id 3 is null!!"));

    EXPECT_EQ(CreatePlayer("e"), 3);
    EXPECT_TRUE(UpdatePlayer(3, "f"));
    EXPECT_EQ(GetPlayers().back().Name, "f");
    // Nothing was saved, so Load fails, and it also empties the list of players in memory.
    EXPECT_FALSE(Load());
    EXPECT_EQ(GetPlayerCount(), 0);

    RestartEngine();
    EXPECT_EQ(GetActivePlayerId(), -1);
    EXPECT_TRUE(Logged("PlayerManager.GetActivePlayerId(): The player database is null!!"));
}

TEST_F(SaveDataTest, RecordsAddUpByLevelAndPlayer) {
    using namespace RecordManager;
    EXPECT_EQ(GetMostPlayedLevel(1), -1);
    // The answer tells whether the cargo beats the best so far: the first 0 does not, 7 does, and
    // a second 3 only equals the first.
    EXPECT_FALSE(UpdateRecords(5, 1, 0, 0, 0));
    EXPECT_TRUE(UpdateRecords(5, 1, 7, 1, 0));
    EXPECT_TRUE(UpdateRecords(2, 1, 3, 2, 4));
    EXPECT_FALSE(UpdateRecords(2, 1, 3, 0, 0));
    EXPECT_TRUE(UpdateRecords(2, 9, 100, 9, 9));

    // Levels 5 and 2 have two plays each, and the tie goes to 5.
    EXPECT_EQ(GetMostPlayedLevel(1), 5);
    EXPECT_EQ(GetLifetimePlaycount(1), 4);
    // The sum is 0 + 7 + 3 + 3; the 100 of player 9 is left out.
    EXPECT_EQ(GetLifetimeCargo(1), 13);
    EXPECT_EQ(GetLifetimePiratesKilled(1), 3);
    EXPECT_EQ(GetLifetimeMonstersKilled(1), 4);
    EXPECT_EQ(GetAverageCargoForLevel(5, 1), 3.5f);

    EXPECT_TRUE(DeleteRecordsForPlayer(1));
    EXPECT_EQ(FindRecord(2, 1), nullptr);
    EXPECT_EQ(GetMaxCargoRecordForLevel(2, 9), 100);
}

TEST_F(SaveDataTest, AContinuedGameCountsOnce) {
    using namespace RecordManager;
    UpdateRecords(1, 1, 4, 0, 0);
    EXPECT_FALSE(UpdateContinuedRecords(1, 1, 4, 4));
    // The last argument is the cargo already counted: 10 - 4 adds 6, so the total becomes 10 and
    // not 14. The play count stays at 1.
    EXPECT_TRUE(UpdateContinuedRecords(1, 1, 10, 4));
    EXPECT_EQ(GetLifetimePlaycountForLevel(1, 1), 1);
    EXPECT_EQ(GetLifetimeCargoForLevel(1, 1), 10);
    EXPECT_EQ(GetMaxCargoRecordForLevel(1, 1), 10);
}

}  // namespace
