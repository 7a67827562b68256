/*
 * Checks the order and the frames in which starting up and loading report their steps. Both write
 * into a Diary, which puts the frame number before each word, so one comparison covers what
 * happened and when. The boot test supplies the stages itself, and the asset tests mark the
 * reports to everybody with a star, to tell them from the caller's own.
 */
#include <fmt/core.h>

#include "app/BootProcess.h"
#include "app/assets/AssetManager.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace {

/// What happened, each with the number of its frame.
struct Diary {
    void Note(std::string_view what) { Text += fmt::format("{}:{} ", Time::FrameCount(), what); }

    std::string Text;
};

struct NotedBoot : Pelmor::Utilities::BootProcess, Diary {
    void CriticalSystems() override { Note("critical"); }
    void UpdateLoadingScreen() override { Note(fmt::format("{}/{}", CurBootStage(), BootStageCount())); }
    void LoadComplete() override { Note("complete"); }
    void SetupBootStages() override {
        Note("setup");
        AddBootStage([this] { BootStageComplete(); });
        // This stage does not complete itself; the test has to do it from outside.
        AddBootStage([this] { Note("waiting"); });
        AddBootStage([this] { BootStageComplete(); });
    }
};

using BootProcessTest = EngineTest;

TEST_F(BootProcessTest, StartsOneStageAFrameAndWaitsForEach) {
    NotedBoot& boot = GameObject::Create("Boot").AddComponent<NotedBoot>();
    RunFrames(10);
    boot.BootStageComplete();
    RunFrames(10);
    // A stage starts in the frame after the one before it completes. The second waits from frame 4
    // until the test completes it after frame 10, so the count reaches 2/3 in frame 11.
    EXPECT_EQ(boot.Text, "1:critical 2:setup 3:0/3 4:1/3 4:waiting 11:2/3 12:3/3 13:complete ");
}

TEST_F(BootProcessTest, EndsAtAFatalError) {
    NotedBoot& boot = GameObject::Create("Boot").AddComponent<NotedBoot>();
    RunFrames(10);
    boot.FatalErrorOccured();
    boot.BootStageComplete();
    RunFrames(10);
    // The completion that follows the error adds nothing.
    EXPECT_TRUE(boot.Text.ends_with("waiting ")) << boot.Text;
}

class AssetManagerTest : public EngineTest, protected Diary {
protected:
    AssetManagerTest() {
        WriteContent("resources/Notes.txt", R"({"SettingsManifest": "Mine"})");
        AssetManager::Initialize();
    }

    AssetManager::StartCallback Start(std::string who) {
        return [this, who](const std::string&) { Note(who + "start"); };
    }
    AssetManager::ProgressCallback Progress(std::string who) {
        return [this, who](const std::string&, float progress) { Note(fmt::format("{}{}", who, progress)); };
    }
    AssetManager::CompletedCallback Completed(std::string who) {
        return [this, who](const Asset<Resource>& loaded) { Note(who + (loaded ? loaded->Path : "none")); };
    }
};

TEST_F(AssetManagerTest, ReportsEachStepToItsCallerAndThenToEverybody) {
    using enum AssetManager::Load;
    // Each case runs five frames, so the numbers go up by five. A synchronous load reports 1 at
    // once but completes a frame later, a missing asset completes as none, and a mode that is no
    // enumerator reports nothing.
    const std::tuple<const char*, AssetManager::Load, const char*> cases[] = {
        {"Notes", ResourceAsync, "1:start 1:*start 2:0 2:*0 3:Notes "},
        {"Notes", ResourceAsync, "6:start 6:*start 7:0 7:*0 7:1 7:*1 7:Notes 7:*Notes "},
        {"Notes", ResourceSync, "11:start 11:*start 11:1 11:*1 12:Notes 12:*Notes "},
        {"Missing", ResourceSync, "16:start 16:*start 16:1 16:*1 17:none 17:*none "},
        {"Notes", static_cast<AssetManager::Load>(2), ""},
    };
    AssetManager::RegisterCallbacks(Start("*"), Progress("*"), Completed("*"));
    for (const auto& [path, mode, expected] : cases) {
        AssetManager::LoadAsset(path, mode, Completed(""), Start(""), Progress(""));
        RunFrames(5);
        EXPECT_EQ(std::exchange(Text, ""), expected);
    }
}

TEST_F(AssetManagerTest, MisuseIsAnAssertion) {
    // Kept in a variable, since the same callback is needed to unregister.
    const AssetManager::CompletedCallback everybody = Completed("*");
    AssetManager::RegisterCallbacks({}, {}, everybody);
    AssetManager::LoadAsset("Notes", AssetManager::Load::ResourceSync, {});
    EXPECT_TRUE(Logged("Must have completed event to manage asset"));
    RunFrames(2);
    AssetManager::UnregisterCallbacks({}, {}, everybody);
    AssetManager::LoadAsset("Notes", AssetManager::Load::ResourceSync, {});
    RunFrames(2);
    // Only the first load left a note: it had no callback of its own, but everybody was still
    // told.
    EXPECT_EQ(Text, "2:*Notes ");

    RestartEngine();
    AssetManager::LoadAsset("Notes", AssetManager::Load::ResourceSync, everybody);
    EXPECT_TRUE(Logged("Must Initialize AssetManager before loading assets"));
}

TEST_F(AssetManagerTest, AManifestsMissingNamesHaveDefaults) {
    AssetManager& manager = *GameObject::Find("AssetManager")->GetComponent<AssetManager>();
    manager.LoadManifest("Notes");
    // A manifest that is not found must leave the name read before it.
    manager.LoadManifest("Missing");
    RunFrames(2);
    EXPECT_EQ(manager.SettingsManifest, "Mine");
    EXPECT_EQ(manager.InfiniteGameManifest, "LevelManifest");
}

}  // namespace
