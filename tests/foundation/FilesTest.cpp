/*
 * Checks the file layer against real files in the fixture's data folder: whole writes and copies,
 * reads with a size limit, the folder lock, the free-space probe, and the path and picture
 * helpers. A test typically plants files, makes a call, then judges the returned status, the bytes
 * left on disk and the lines in Hardware.Log. Writers work through a numbered temporary file
 * beside the target, so several tests count the folder's entries or look for leftovers. Which
 * leftovers a write may sweep away depends on whether a FolderLock is held at that moment, so the
 * order of taking the lock and writing matters.
 */
#include <atomic>
#include <filesystem>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/java/JavaRuntime.h"
#include "engine/render/TextureCodec.h"
#include "foundation/files/FolderLock.h"
#include "foundation/files/PNGTool.h"
#include "foundation/files/PelmorFileSystem.h"
#include "foundation/files/PelmorResourceHelper.h"
#include "foundation/files/WholeFile.h"
#include "foundation/files/WithinFolder.h"
#include "host/FileSystemStandIn.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

namespace fs = std::filesystem;
using namespace PelmorFileSystem;
using namespace std::string_view_literals;

namespace {

class FilesTest : public EngineTest {
protected:
    // Counts the direct entries of the data folder without descending, so a folder counts as one
    // however much it holds. The file that a FolderLock leaves behind counts too.
    std::ptrdiff_t CountFiles() const {
        return std::distance(fs::directory_iterator(DataPath("")), fs::directory_iterator());
    }
};

// CopyFile takes the destination first and the source second. The first write is longer than the
// second and names the same file with backslashes, so overwriting in place without truncating
// would leave a tail of the old text.
TEST_F(FilesTest, FilesAreWrittenCopiedAndDeletedWhole) {
    // The bytes start with a UTF-8 byte order mark and contain a zero. A read into a byte vector
    // must keep the mark and must not stop at the zero, whereas a read into a string decodes.
    const std::vector<uint8_t> bytes{0xEF, 0xBB, 0xBF, 0, 255};
    EXPECT_EQ(WriteFile(DataPath("Data\\deep\\prefs.data"), "a longer first text"), Status::Ok);
    EXPECT_EQ(WriteFile(DataPath("Data/deep/prefs.data"), bytes), Status::Ok);
    EXPECT_EQ(CopyFile(DataPath("Data/copies/copy"), DataPath("Data/deep/prefs.data")), Status::Ok);
    std::vector<uint8_t> copied;
    EXPECT_EQ(ReadFile(DataPath("Data/copies/copy"), copied), Status::Ok);
    EXPECT_EQ(copied, bytes);

    // A folder does not count as a file, although something exists at that path.
    EXPECT_FALSE(FileExists(DataPath("Data")));
    // The second pass deletes what is already gone, which must still be Ok and must log no error.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(DeleteFile(DataPath("Data/copies/copy")), Status::Ok);
        EXPECT_FALSE(FileExists(DataPath("Data/copies/copy")));
        EXPECT_EQ(DeleteDirectory(DataPath("Data")), Status::Ok);
    }
    EXPECT_EQ(CountFiles(), 0);
    EXPECT_TRUE(Hardware.Log.Errors().empty());
}

TEST_F(FilesTest, AByteOrderMarkSelectsTheEncoding) {
    // The same two characters come as UTF-8 without and with a mark, UTF-16 in both byte orders
    // and little-endian UTF-32. The sv suffix keeps the zero bytes, at which a plain C string
    // would end. The UTF-32 mark FF FE 00 00 begins with the UTF-16 mark FF FE, so the longer one
    // has to be recognised first. In UTF-16 the ship needs the surrogate pair D83D DEA2, which
    // stands for U+1F6A2.
    for (const std::string_view bytes :
         {"é🚢"sv, "\xEF\xBB\xBFé🚢"sv, "\xFF\xFE\xE9\0\x3D\xD8\xA2\xDE"sv, "\xFE\xFF\0\xE9\xD8\x3D\xDE\xA2"sv,
          "\xFF\xFE\0\0\xE9\0\0\0\xA2\xF6\x01\0"sv}) {
        WriteTestFile(DataPath("text"), bytes);
        std::string text;
        EXPECT_EQ(ReadFile(DataPath("text"), text), Status::Ok);
        EXPECT_EQ(text, "é🚢");
    }
}

TEST_F(FilesTest, AFailureIsAStatusAndOneErrorLine) {
    WriteTestFile(DataPath("file"), "x");
    // A missing file and a missing parent folder are told apart. The third path has a zero byte
    // after an existing file's name; a C call given it unchecked would stop there and read "file"
    // instead of failing.
    const std::pair<std::string, Status> cases[] = {{DataPath("missing"), Status::FileNotFound},
                                                    {DataPath("missing/file"), Status::DirectoryNotFound},
                                                    {DataPath("file") + '\0' + ".txt", Status::UnhandledError},
                                                    {"", Status::UnhandledError}};
    for (const auto& [path, status] : cases) {
        // The old text shows that a failed read clears its output instead of leaving stale
        // contents for a caller who ignores the status.
        std::string text = "old";
        EXPECT_EQ(ReadFile(path, text), status) << path;
        EXPECT_EQ(text, "");
    }
    EXPECT_EQ(WriteFile(DataPath("file/below"), "x"), Status::UnhandledError);
    // Four failed reads and one failed write make five lines, so no failure may log twice or stay
    // silent.
    EXPECT_EQ(Hardware.Log.Count("[PelmorFileSystem]-ERR -"), 5);
}

// Opening a pipe for reading normally blocks until a writer appears, and nobody writes to this
// one, so a plain open would hang the test. The device is refused for the same reason: it is no
// regular file.
TEST_F(FilesTest, WhatIsNotARegularFileIsNotRead) {
    mkfifo(DataPath("pipe").c_str(), 0600);
    for (const std::string& path : {DataPath("pipe"), std::string("/dev/null")}) {
        std::string text = "old";
        EXPECT_EQ(ReadFile(path, text), Status::UnhandledError) << path;
        EXPECT_EQ(text, "");
        EXPECT_TRUE(Logged("'" + path + "' is not a regular file"));
    }
}

TEST_F(FilesTest, AFileInAFolderIsReadNoFurtherThanTheLimitWhateverItsSizeSays) {
    using Found = WithinFolder::FileRead::Found;
    WriteTestFile(DataPath("list"), "1234");
    // The limit is inclusive: four bytes pass a limit of 4 and fail a limit of 3. A missing file
    // is reported as Nothing, which is distinct from a file that is there but Unusable.
    EXPECT_EQ(WithinFolder::ReadFile(DataPath(""), "list", 4).Bytes, "1234");
    EXPECT_EQ(WithinFolder::ReadFile(DataPath(""), "list", 3).Reason, "at 4 bytes it is too large to be the game's");
    EXPECT_EQ(WithinFolder::ReadFile(DataPath(""), "none", 3).What, Found::Nothing);

    // The system tells a size of 0 for this file, which holds a good deal more.
    const WithinFolder::FileRead status = WithinFolder::ReadFile("/proc/self", "status", 16);
    EXPECT_EQ(status.What, Found::Unusable);
    // Since the reported size is useless here, the reading itself has to stop. The 17 in the
    // message is the limit of 16 plus the one byte that proves there is more.
    EXPECT_EQ(status.Reason, "at 17 bytes it is too large to be the game's");
}

// The copy must not inherit the read-only mode of the file it replaces, or the next write to it
// would be refused.
TEST_F(FilesTest, ACopyReplacesAReadOnlyFileWithAWritableOne) {
    WriteTestFile(DataPath("source"), "new");
    WriteTestFile(DataPath("copy"), "old");
    fs::permissions(DataPath("copy"), fs::perms::owner_read);
    EXPECT_EQ(CopyFile(DataPath("copy"), DataPath("source")), Status::Ok);
    EXPECT_EQ(ReadTestFile(DataPath("copy")), "new");
    EXPECT_NE(fs::status(DataPath("copy")).permissions() & fs::perms::owner_write, fs::perms::none);
}

TEST_F(FilesTest, AFullDiskLeavesTheOldFileWhole) {
    WriteTestFile(DataPath("save"), "old");
    WriteTestFile(DataPath("other"), "far too long to fit");
    // The FullDisk lives only inside this lambda, so the shortage is over before the results are
    // examined. The two calls do not depend on each other, as the order in which the pair's
    // arguments are evaluated is unspecified.
    const auto statuses = [&] {
        const FullDisk disk;
        return std::pair(WriteFile(DataPath("save"), "far too long to fit"),
                         CopyFile(DataPath("save"), DataPath("other")));
    }();
    EXPECT_EQ(statuses, std::pair(Status::NotEnoughSpace, Status::NotEnoughSpace));
    EXPECT_EQ(ReadTestFile(DataPath("save")), "old");
    // Only the two planted files may remain; a third entry would be a half-written temporary file.
    EXPECT_EQ(CountFiles(), 2);
}

TEST_F(FilesTest, AWriteKeepsThePermissionsAndClearsWhatAKilledWriterLeft) {
    constexpr fs::perms Private = fs::perms::owner_read | fs::perms::owner_write;
    // No process has so high a number, and the first always runs.
    const std::pair<const char*, bool> neighbours[] = {
        {"save.2000000000.tmp", false}, {"save.1.tmp", true}, {"other.2000000000.tmp", true}, {"save.tmp", true}};
    for (const auto& [name, stays] : neighbours) WriteTestFile(DataPath(name), "half");
    WriteTestFile(DataPath("save"), "old");
    fs::permissions(DataPath("save"), Private);

    EXPECT_EQ(WriteFile(DataPath("save"), "new"), Status::Ok);
    // The target is replaced by a new file, so its private mode has to be carried over; otherwise
    // a save could become readable to others.
    EXPECT_EQ(fs::status(DataPath("save")).permissions(), Private);
    for (const auto& [name, stays] : neighbours) EXPECT_EQ(FileExists(DataPath(name)), stays) << name;
}

TEST_F(FilesTest, WhileTheFolderIsHeldEveryLeftoverOfAKilledWriterGoesAndNothingElse) {
    enum class Kind { File, Folder, Link };
    // By default a neighbour survives both rounds, so only the two real leftovers spell out their
    // flags. The others are near misses: leading zero, sign, space, negative number, zero, doubled
    // ending, another target, and a folder and a link with fitting names.
    struct Neighbour {
        std::string Name;
        Kind Made = Kind::File;
        bool StaysUnheld = true;
        bool StaysHeld = true;
    };
    // The first process always runs, so that only the lock tells that no writer of its number writes here.
    const Neighbour neighbours[] = {{"save.2000000000.tmp", Kind::File, false, false},
                                    {"save.1.tmp", Kind::File, true, false},
                                    {"save.04000000.tmp"},
                                    {"save.+4000000.tmp"},
                                    {"save. 4000000.tmp"},
                                    {"save.-1.tmp"},
                                    {"save.0.tmp"},
                                    {"save.1.tmp.tmp"},
                                    {"other.1.tmp"},
                                    {"save.2000000001.tmp", Kind::Folder},
                                    {"save.2000000002.tmp", Kind::Link}};
    // Each round plants everything afresh and clears it at the end, so the unheld round cannot
    // influence the held one.
    for (const bool isHeld : {false, true}) {
        WriteTestFile(Folder.Path() + "/outside", "the user's");
        for (const Neighbour& neighbour : neighbours) {
            const std::string path = DataPath(neighbour.Name);
            if (neighbour.Made == Kind::File) WriteTestFile(path, "half");
            if (neighbour.Made == Kind::Folder) WriteTestFile(path + "/photo", "the user's");
            if (neighbour.Made == Kind::Link) fs::create_symlink(Folder.Path() + "/outside", path);
        }
        // The lock lasts until the end of the round, and so covers the write and all the checks.
        const std::optional<FolderLock> lock = isHeld ? FolderLock::Take(DataPath("")) : std::nullopt;
        EXPECT_EQ(WriteFile(DataPath("save"), "new"), Status::Ok);
        for (const Neighbour& neighbour : neighbours) {
            const bool stays = isHeld ? neighbour.StaysHeld : neighbour.StaysUnheld;
            // symlink_status looks at the link itself; a status that follows links would judge the
            // file outside instead.
            EXPECT_EQ(fs::exists(fs::symlink_status(DataPath(neighbour.Name))), stays) << neighbour.Name << isHeld;
        }
        EXPECT_EQ(ReadTestFile(DataPath("save.2000000001.tmp/photo")), "the user's");
        EXPECT_EQ(ReadTestFile(Folder.Path() + "/outside"), "the user's");
        for (const Neighbour& neighbour : neighbours) fs::remove_all(DataPath(neighbour.Name));
    }
}

TEST_F(FilesTest, NoWriterWritesThroughATemporaryFileThatAnotherMade) {
    // What a writer of the same number in another PID namespace is writing, or one of this number left when killed.
    const std::string temporary = DataPath("save." + std::to_string(getpid()) + ".tmp");
    WriteTestFile(DataPath("save"), "old");
    WriteTestFile(temporary, "another writer's");
    EXPECT_EQ(WriteFile(DataPath("save"), "new"), Status::Ok);
    EXPECT_EQ(ReadTestFile(DataPath("save")), "new");
    EXPECT_EQ(ReadTestFile(temporary), "another writer's");

    // Once the folder is held no other process writes there, and this one is not writing that file.
    {
        const std::optional<FolderLock> lock = FolderLock::Take(DataPath(""));
        EXPECT_EQ(WriteFile(DataPath("save"), "newer"), Status::Ok);
        EXPECT_EQ(ReadTestFile(DataPath("save")), "newer");
        EXPECT_FALSE(fs::exists(temporary));

        // Nor is what the sweep leaves, under the name that this process would write first, a writer's.
        fs::create_directories(temporary + "/inside");
        EXPECT_EQ(WriteFile(DataPath("save"), "newest"), Status::Ok);
        EXPECT_EQ(ReadTestFile(DataPath("save")), "newest");
        EXPECT_TRUE(fs::is_directory(temporary + "/inside"));
    }
    // The three entries are the save, the folder under the temporary name and the lock's own file,
    // which stays after release.
    EXPECT_EQ(CountFiles(), 3);
    EXPECT_TRUE(Hardware.Log.Errors().empty());
}

// Both threads share one process number and the folder is held, so neither the choice of names nor
// the sweep may take the other thread's unfinished file for a leftover.
TEST_F(FilesTest, WritesOfOneFileFromTwoThreadsLeaveOneWholeOrTheOther) {
    const std::optional<FolderLock> lock = FolderLock::Take(DataPath(""));
    const std::string path = DataPath("save");
    std::atomic<int> failures = 0;
    // Failures are caught and counted inside the thread, because an exception leaving a
    // std::thread's function ends the program. The counter is atomic as both threads may raise it.
    const auto write = [&](char letter) {
        for (int pass = 0; pass < 200; ++pass) {
            try {
                WholeFile::Replace(path, std::string(4096, letter));
            } catch (const std::system_error&) {
                ++failures;
            }
        }
    };
    std::thread other(write, 'a');
    write('b');
    other.join();
    EXPECT_EQ(failures, 0);
    const std::string text = ReadTestFile(path);
    EXPECT_TRUE(text == std::string(4096, 'a') || text == std::string(4096, 'b'));
}

// Exactly five bytes pass a limit of 5. Beyond the limit WholeFile::Read throws, unlike
// WithinFolder::ReadFile, which returns a reason.
TEST_F(FilesTest, AReadStopsAtItsLimit) {
    WriteTestFile(DataPath("five"), "12345");
    EXPECT_EQ(WholeFile::Read(DataPath("five"), 5), "12345");
    // The system's files tell no size, and are cut short only by the reading.
    for (const auto& [path, limit] :
         {std::pair(DataPath("five"), 4), std::pair(std::string("/proc/self/status"), 16)}) {
        try {
            WholeFile::Read(path, limit);
            ADD_FAILURE() << path;
        } catch (const std::system_error& error) {
            EXPECT_EQ(error.code(), std::errc::file_too_large) << path;
            EXPECT_PRED_FORMAT2(testing::IsSubstring, "is larger than " + std::to_string(limit) + " bytes",
                                error.what());
        }
    }
}

TEST_F(FilesTest, RefusedAccessCountsAsLackOfSpaceWhileFreeStorageIsUnknown) {
    WriteTestFile(DataPath("save"), "old");
    fs::permissions(DataPath("save"), fs::perms::owner_read);
    constexpr uid_t Nobody = 65534;
    // Permissions do not bind the superuser, so a root run borrows an unprivileged effective user
    // for the one write. For other users the seteuid calls are skipped by short-circuiting.
    const bool wasRoot = geteuid() == 0;
    if (wasRoot && seteuid(Nobody) != 0) GTEST_SKIP() << "Nothing is refused to this user";
    const Status status = WriteFile(DataPath("save"), "new");
    // The superuser's rights return before anything else is checked, since the following read and
    // later tests rely on them.
    ASSERT_TRUE(!wasRoot || seteuid(0) == 0);
    EXPECT_EQ(status, Status::NotEnoughSpace);
    EXPECT_EQ(ReadTestFile(DataPath("save")), "old");
}

TEST_F(FilesTest, TheFreeSpaceProbeLeavesNothingBehind) {
    EXPECT_TRUE(CheckFreeSpace(0));
    EXPECT_TRUE(CheckFreeSpace(4096));
    // Asking for 2^40 bytes more than is available keeps the answer negative even if other
    // programs free some space meanwhile.
    EXPECT_FALSE(CheckFreeSpace(static_cast<int64_t>(fs::space(DataPath("")).available) + (int64_t{1} << 40)));
    EXPECT_TRUE(Logged("Failed to make size check file with error: NotEnoughSpace"));
    EXPECT_EQ(CountFiles(), 0);
}

TEST_F(FilesTest, TheDataFoldersComeFromTheJavaClass) {
    // Without the Java class the external folder falls back to the persistent one. Once the class
    // is defined in the restarted engine, only the external path changes to its answer.
    EXPECT_EQ(GetExternalPersistantDataPath(), Hardware.Facts.PersistentDataFolder) << "without the class";
    RestartEngine();
    InstallFileSystemClass(Running->Java());
    Running->Java()
        .DefineClass("com.pelmor.pelmorutilities.PelmorFileSystem")
        .Define("GetExternalPersistantDataPath", [] { return std::string("/card"); });
    SetFileProviderPath("provider");
    EXPECT_EQ(GetInternalPersistantDataPath(), Hardware.Facts.PersistentDataFolder);
    EXPECT_EQ(GetExternalPersistantDataPath(), "/card");
}

TEST_F(FilesTest, AssetPathsAreRelativeToTheCurrentFolder) {
    using namespace PelmorPathUtilities;
    // Backslashes become slashes on the way to a full path, and the way back strips the current
    // folder again.
    const std::string full = ConvertKestanAssetPathToFullOsPath("Assets\\boat.png");
    EXPECT_EQ(full, fs::current_path() / "Assets/boat.png");
    EXPECT_EQ(ConvertFullOsPathToKestanAssetPath(full), "Assets/boat.png");
    EXPECT_EQ(ConvertKestanAssetPathToFullOsPath(std::nullopt), "");

    Hardware.Facts.ContentFolder = "/usr/share/tideline";
    // The result is the name of the folder that contains the content folder, not of the content
    // folder itself.
    EXPECT_EQ(GetRootFolderName(), "share");
    EXPECT_EQ(GetPlatformFolderName(), "Android");
    EXPECT_EQ(GetPlatformFolderName(RuntimePlatform::WindowsPlayer), "Win");
}

TEST_F(FilesTest, PicturesLoadOnlyWhenTheyAreThereAndDecode) {
    // Width and height differ, so that swapped dimensions would show in the checks below.
    const std::string png = TextureCodec::EncodePng(Texture(5, 3));
    WriteContent("resources/Raw/good.bytes", png);
    WriteContent("resources/Raw/bad.bytes", "no picture");
    WriteContent("resources/Assets/flag.png", png);
    const std::string& content = Hardware.Facts.ContentFolder;

    std::shared_ptr<Texture> destination;
    // An empty path, a missing file and undecodable bytes all fail. Callers pass the path below
    // resources without its .bytes ending.
    for (const char* path : {"", "Raw/missing", "Raw/bad"})
        EXPECT_FALSE(PNGTool::LoadFromBytes(destination, path)) << path;
    ASSERT_TRUE(PNGTool::LoadFromBytes(destination, "Raw/good"));
    EXPECT_EQ(destination->Width, 5);

    using namespace PelmorResourceHelper;
    const auto loadFile = [&](const char* name) {
        return LoadTextureFromFile(content + "/resources/Raw/" + name, TextureFormat::RGB24, true);
    };
    for (const char* name : {"missing.bytes", "bad.bytes"}) EXPECT_FALSE(loadFile(name)) << name;
    const Asset<Texture> fromFile = loadFile("good.bytes");
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(std::tuple(fromFile->Height, fromFile->HasMipMaps, fromFile->IsReadable), std::tuple(3, true, false));

    // The full path leads to resources/Assets/flag.png, with the backslash taken as a separator
    // and the ending left out. Raw/good exists as .bytes, so it loads as a TextAsset but not
    // through TryLoadTexture.
    EXPECT_TRUE(TryLoadTexture(content + "\\flag"));
    EXPECT_FALSE(TryLoadTexture("Raw/good"));
    EXPECT_TRUE(LoadResource<TextAsset>("Raw\\good"));
}

}  // namespace
