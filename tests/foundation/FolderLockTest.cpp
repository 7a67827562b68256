/*
 * Checks that a FolderLock gives one holder at a time the right to a folder, through a lock file
 * inside it. Take yields an empty optional when someone else holds the folder and throws when no
 * lock can be made. IsHeldOver answers for paths below whatever is currently held. Releasing
 * happens through scope, so the tests use inner blocks to decide when a holder lets go.
 */
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/device/TemporaryFolder.h"
#include "foundation/files/FolderLock.h"
#include "support/OrdinaryUser.h"
#include "support/TestFiles.h"

namespace fs = std::filesystem;

namespace {

TEST(FolderLock, OneHolderAtATimeAndTheFolderIsFreeAgainOnceItLetsGo) {
    TemporaryFolder folder;
    const std::string data = folder.Path() + "/made/on/the/way";
    {
        std::optional<FolderLock> first = FolderLock::Take(data);
        ASSERT_TRUE(first);
        EXPECT_TRUE(fs::is_regular_file(fs::path(data) / FolderLock::FileName));
        // Each opening of the file is a holder of its own, also within one process.
        EXPECT_FALSE(FolderLock::Take(data));
        // A trailing slash still means the same folder, so it must not open a second way in.
        EXPECT_FALSE(FolderLock::Take(data + "/"));

        // After the move, first still contains a moved-from FolderLock. Ownership must have passed
        // on completely, so that the folder stays held by moved alone.
        const std::optional<FolderLock> moved = std::move(first);
        EXPECT_FALSE(FolderLock::Take(data));
    }
    EXPECT_TRUE(FolderLock::Take(data));
}

TEST(FolderLock, KnowsWhichPathsLieBelowAHeldFolder) {
    TemporaryFolder folder;
    const std::string data = folder.Path() + "/game";
    EXPECT_FALSE(FolderLock::IsHeldOver(data + "/Data/record.data"));
    {
        const std::optional<FolderLock> lock = FolderLock::Take(data + "/");
        ASSERT_TRUE(lock);
        // The paths need not exist, and they are compared after resolving "." and "..".
        // "game-other" merely shares its first letters with "game", so a bare prefix comparison
        // would wrongly accept it.
        const std::pair<std::string, bool> cases[] = {{data + "/Data/record.data", true},
                                                      {data + "/./Config/../device-id", true},
                                                      {data + "-other/device-id", false},
                                                      {folder.Path() + "/device-id", false},
                                                      {data + "/../game-other/x", false}};
        for (const auto& [path, isHeld] : cases) EXPECT_EQ(FolderLock::IsHeldOver(path), isHeld) << path;
    }
    EXPECT_FALSE(FolderLock::IsHeldOver(data + "/Data/record.data"));
}

TEST(FolderLock, StillHoldsAFolderThatHasBecomeReadOnly) {
    TemporaryFolder folder;
    const std::string data = folder.Path() + "/game";
    // This lock is released at once; it is taken to leave the lock file behind before the folder
    // becomes read-only.
    ASSERT_TRUE(FolderLock::Take(data));
    fs::permissions(fs::path(data) / FolderLock::FileName, fs::perms::owner_read);
    // Read and execute allow listing and entering the folder but not creating files in it, so Take
    // has to manage with the existing lock file.
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
    fs::create_directories(folder.Path() + "/bare");
    fs::permissions(folder.Path() + "/bare", fs::perms::owner_read | fs::perms::owner_exec);
    {
        // Permissions do not restrain the superuser, so the checks run as an ordinary user, whose
        // scope ends before the permissions are restored.
        const OrdinaryUser player(folder.Path());
        if (!player.Holds()) GTEST_SKIP() << "the superuser cannot act as an ordinary user here";
        std::optional<FolderLock> first = FolderLock::Take(data);
        EXPECT_TRUE(first);
        EXPECT_FALSE(FolderLock::Take(data));
        // Where no lock was ever made, none can be; the reason is the folder's, not a missing file.
        try {
            FolderLock::Take(folder.Path() + "/bare");
            ADD_FAILURE() << "a folder that cannot be written was locked";
        } catch (const std::system_error& error) {
            EXPECT_EQ(error.code(), std::errc::permission_denied) << error.what();
        }
    }
    // Deleting a folder's contents needs write permission on it, so both folders get it back
    // before the temporary folder goes.
    fs::permissions(data, fs::perms::owner_all);
    fs::permissions(folder.Path() + "/bare", fs::perms::owner_all);
}

TEST(FolderLock, KeepsAsideWhatIsNoFileOfTheGamesAtItsNameAndStillHoldsTheFolder) {
    TemporaryFolder folder;
    const fs::path outside = folder.Path() + "/outside";
    WriteTestFile(outside, "the user's");
    // Each entry plants something other than a regular file under the lock's name. Following the
    // link would touch a file outside the folder, and opening the pipe could block.
    const std::pair<const char*, std::function<void(const fs::path&)>> misfits[] = {
        {"a link", [&](const fs::path& path) { fs::create_symlink(outside, path); }},
        {"a link that leads nowhere", [&](const fs::path& path) { fs::create_symlink(outside / "nowhere", path); }},
        {"a folder", [](const fs::path& path) { fs::create_directories(path / "inside"); }},
        {"a pipe", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
    };
    for (const auto& [kind, plant] : misfits) {
        const fs::path data = fs::path(folder.Path()) / kind;
        fs::create_directories(data);
        const fs::path lock = data / FolderLock::FileName;
        plant(lock);
        // The type is noted without following links, so the check below proves that the link
        // itself was moved aside, not its target.
        const fs::file_type planted = fs::symlink_status(lock).type();
        {
            const std::optional<FolderLock> held = FolderLock::Take(data);
            ASSERT_TRUE(held) << kind;
            EXPECT_EQ(held->KeptAside(), lock.string() + ".damaged") << kind;
            EXPECT_EQ(fs::symlink_status(lock.string() + ".damaged").type(), planted) << kind;
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lock))) << kind;
            EXPECT_FALSE(FolderLock::Take(data)) << kind;
        }
        // The first holder left a regular lock file, so the second finds nothing to set aside and
        // KeptAside stays empty.
        const std::optional<FolderLock> again = FolderLock::Take(data);
        ASSERT_TRUE(again) << kind;
        EXPECT_FALSE(again->KeptAside()) << kind;
    }
    EXPECT_EQ(ReadTestFile(outside), "the user's");
    EXPECT_FALSE(fs::exists(outside / "nowhere"));
}

}  // namespace
