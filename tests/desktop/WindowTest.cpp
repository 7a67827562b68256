#include <csignal>
#include <filesystem>
#include <functional>
#include <thread>

#include "desktop/Pixels.h"
#include "desktop/VirtualDesktop.h"
#include "drive/DrivenGame.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchRouter.h"
#include "foundation/files/FolderLock.h"
#include "host/Host.h"
#include "support/DeviceTest.h"

namespace {

size_t CountOf(std::string_view piece, const std::string& text) {
    size_t count = 0;
    for (size_t at = text.find(piece); at != text.npos; at = text.find(piece, at + 1)) ++count;
    return count;
}

TEST(Startup, WhatStandsInTheWayIsSaidInOneLine) {
    const TemporaryFolder folder;
    const std::string strayCopy = folder.Path() + "/tideline";
    std::filesystem::copy_file(TIDELINE_GAME, strayCopy);
    // Taken before anything is read or written, and so before the display is looked for.
    const std::string held = folder.Path() + "/held";
    const std::optional<FolderLock> lock = FolderLock::Take(held);
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{TIDELINE_GAME, "--fullscreen"}, "unknown option '--fullscreen'"},
        {{strayCopy}, "content is missing"},
        {{TIDELINE_GAME}, "no display"},
        {{"DISPLAY=:65000", TIDELINE_GAME}, "the display at DISPLAY=:65000 cannot be opened"},
        {{"SDL_VIDEODRIVER=dummy", TIDELINE_GAME}, "OpenGL ES 3.0 is not available"},
        {{TIDELINE_GAME, "--data-dir", held}, "the game is already running with " + held},
        {{"sh", "-c", R"(exec "$0" --help >/dev/full)", TIDELINE_GAME}, "cannot be written to standard output"},
        {{"sh", "-c", R"(exec "$0" --version >/dev/full)", TIDELINE_GAME}, "No space left on device"}};
    for (auto [command, reason] : cases) {
        command.insert(command.begin(), {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "HOME=" + folder.Path()});
        Process game(command);
        EXPECT_EQ(game.Wait(), 1) << reason;
        EXPECT_PRED_FORMAT2(testing::IsSubstring, reason, game.Errors());
        EXPECT_EQ(CountOf("\n", game.Errors()), 1u) << game.Errors();
    }
}

/// The real program in a real window, watched through its picture and its analytics.
class WindowTest : public DeviceTest {
protected:
    static constexpr Vector2 ScreenSize{540, 960};

    /// Learns where the buttons are from a game without a window.
    WindowTest() {
        UseShippedContent();
        DrivenGame rehearsal(Hardware, Hardware.Log, {}, 1);
        for (const auto& [screen, button] : {std::pair("MainMenu", "Settings"),
                                             {"Settings", "Back"},
                                             {"MainMenu", "Play"},
                                             {"GameSim", "Pause"},
                                             {"Pause", "Resume"}}) {
            rehearsal.RunUntilScreen(screen);
            rehearsal.RunFrames(30);
            // Where two screens have a button of one name, the first screen's is kept.
            for (const UI::Button* found : UI::PressableButtons()) {
                Buttons.try_emplace(found->Object().Name(), FlipVertically(UI::ScreenRectOf(found->Object()).Center()));
            }
            rehearsal.Tap(button);
        }
    }

    void Launch(const std::string& audioDriver) {
        ASSERT_NO_FATAL_FAILURE(Open(audioDriver));
        ASSERT_TRUE(Reports("MainMenu")) << Game->Errors();
    }

    /// Returns as the window appears. The game's command may be put in the hands of another, such as a shell.
    void Open(const std::string& audioDriver, const std::vector<std::string>& launcher = {}) {
        Game.reset();
        std::filesystem::remove_all(Folder.Path() + "/tideline");
        std::vector<std::string> command{"DISPLAY=" + Desktop.Name(), "SDL_VIDEODRIVER=x11",
                                         "SDL_AUDIODRIVER=" + audioDriver, "XDG_DATA_HOME=" + Folder.Path()};
        command.insert(command.end(), launcher.begin(), launcher.end());
        command.insert(command.end(), {TIDELINE_GAME, "--size", "540x960"});
        Game.emplace(command);
        ASSERT_TRUE(Desktop.WaitForWindow()) << Game->Errors();
    }

    size_t TimesReported(std::string_view text) const {
        return CountOf(text, ReadTestFile(Folder.Path() + "/tideline/analytics.jsonl"));
    }
    bool Reports(std::string_view text, size_t times = 1) const {
        return Eventually([&] { return TimesReported(text) >= times; });
    }

    /// The middle of a patch of white, as only a boat can make in the open water of the empty harbour.
    static std::optional<Vector2> FindBoat(const Texture& empty, const Texture& now) {
        const auto isHull = [&](Vector2 point) {
            const Color was = PixelAt(empty, point);
            return was.R < 0.3f && was.B > 0.5f && Difference(PixelAt(now, point), Color::White()) < 0.12f;
        };
        constexpr int Margin = 80, Patch = 40, Stride = 3;
        for (int top = Margin; top + Patch < ScreenSize.y - Margin; top += Patch / 2) {
            for (int left = Margin; left + Patch < ScreenSize.x - Margin; left += Patch / 2) {
                Vector3 sum;
                for (int y = top; y < top + Patch; y += Stride) {
                    for (int x = left; x < left + Patch; x += Stride) {
                        if (isHull(Vector2(x, y))) sum += Vector3(x, y, 1);
                    }
                }
                if (sum.z * Stride * Stride > 150) return Vector2(sum) / sum.z;
            }
        }
        return std::nullopt;
    }

    /// Lets the game run for a moment and then holds it still, so that no boat sails on while a slow machine looks at
    /// the picture.
    Texture Glimpse() {
        Game->Signal(SIGCONT);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        Game->Signal(SIGSTOP);
        return Desktop.Screenshot();
    }

    /// Drags from a boat, if there is one, and tells whether its route then lies under the pointer.
    bool TryDrawingARoute(const Texture& empty) {
        const std::optional<Vector2> boat = FindBoat(empty, Glimpse());
        if (!boat) return false;
        const Vector2 target = *boat + Normalized(ScreenSize * 0.5f - *boat) * 120.0f;
        Desktop.MoveMouse(*boat, "mousedown");
        bool isDrawn = false;
        for (int step = 1; step <= 30 && !isDrawn; ++step) {
            Desktop.MoveMouse(Lerp(*boat, target, static_cast<float>(step) / 6));
            const Texture now = Glimpse();
            const auto isPainted = [&](float along) { return PixelAt(now, Lerp(*boat, target, along)).R > 0.7f; };
            isDrawn = isPainted(0.5f) && isPainted(0.65f) && isPainted(0.8f);
        }
        Desktop.MoveMouse(target, "mouseup");
        return isDrawn;
    }

    /// The red cross that the settings screen puts on a button that is off.
    bool ShowsCrossOn(std::string_view button) const {
        const Texture now = Desktop.Screenshot();
        const Vector2 middle = Buttons.at(std::string(button));
        constexpr int Reach = 70;
        for (int y = -Reach; y <= Reach; y += 2) {
            for (int x = -Reach; x <= Reach; x += 2) {
                const Color pixel = PixelAt(now, middle + Vector2(x, y));
                if (pixel.R > 0.8f && pixel.G < 0.4f && pixel.B < 0.4f) return true;
            }
        }
        return false;
    }

    /// From the main menu, and it stays on that screen.
    bool TurnTheSoundOff() {
        Desktop.MoveMouse(Buttons.at("Settings"), "click");
        if (!Reports("\"Settings\"")) return false;
        // Two quick clicks near one another would count as one.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        if (ShowsCrossOn("Sound")) return false;
        Desktop.MoveMouse(Buttons.at("Sound"), "click");
        return Eventually([&] { return ShowsCrossOn("Sound"); });
    }

    std::string Preferences() const { return ReadTestFile(Folder.Path() + "/tideline/Data/prefs.data"); }

    bool IsGameOver() const { return TimesReported("\"Continue\"") + TimesReported("\"GameOver\"") > 0; }

    /// From the main menu.
    bool DrawARouteAndPause() {
        Desktop.MoveMouse(Buttons.at("Play"), "click");
        if (!Reports("GameSim")) return false;
        const Texture empty = Glimpse();
        const bool isDrawn = Eventually([&] { return IsGameOver() || TryDrawingARoute(empty); }) && !IsGameOver();
        Game->Signal(SIGCONT);
        if (!isDrawn) return false;
        Desktop.MoveMouse(Buttons.at("Pause"), "click");
        return Eventually([&] { return IsGameOver() || TimesReported("\"Pause\"") > 0; }) && !IsGameOver();
    }

    std::map<std::string, Vector2> Buttons;
    VirtualDesktop Desktop;
    std::optional<Process> Game;
};

TEST_F(WindowTest, APlayerDrawsARoutePausesAndClosesTheWindow) {
    // No two games in the window are alike, and a collision may end one before a boat has been caught.
    bool isPlayed = false;
    for (int game = 0; game < 4 && !isPlayed; ++game) {
        ASSERT_NO_FATAL_FAILURE(Launch("dummy"));
        isPlayed = DrawARouteAndPause();
    }
    ASSERT_TRUE(isPlayed);
    Desktop.Close();
    EXPECT_EQ(Game->Wait(), 0);
    EXPECT_EQ(Game->Errors(), "");
}

TEST_F(WindowTest, ASettingIsKeptHoweverTheGameIsClosedOnItsScreen) {
    const std::pair<const char*, std::function<void()>> endings[] = {{"the close button", [&] { Desktop.Close(); }},
                                                                     {"SIGTERM", [&] { Game->Signal(SIGTERM); }},
                                                                     {"SIGINT", [&] { Game->Signal(SIGINT); }},
                                                                     {"SIGHUP", [&] { Game->Signal(SIGHUP); }}};
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(Launch("dummy"));
        ASSERT_PRED_FORMAT2(testing::IsSubstring, R"("SoundEnabled":true)", Preferences());
        ASSERT_TRUE(TurnTheSoundOff());
        end();
        EXPECT_EQ(Game->Wait(), 0);
        EXPECT_EQ(Game->Errors(), "");
        EXPECT_PRED_FORMAT2(testing::IsSubstring, R"("SoundEnabled":false)", Preferences());
    }
}

TEST_F(WindowTest, ASecondGameOnTheFolderSaysSoInAMessageBoxTooAndTouchesNothing) {
    const std::string data = Folder.Path() + "/tideline";
    const std::optional<FolderLock> first = FolderLock::Take(data);
    ASSERT_TRUE(first);
    Process second({"DISPLAY=" + Desktop.Name(), "XDG_DATA_HOME=" + Folder.Path(), TIDELINE_GAME});
    // The box needs the X server to have a font of the usual sizes, such as those of xfonts-base.
    ASSERT_TRUE(Desktop.WaitForWindowNamed("Tideline")) << second.Errors();
    EXPECT_EQ(second.Errors(), "tideline: the game is already running with " + data + "\n");
    const Texture box = Desktop.Screenshot();
    EXPECT_GT(box.Width, 100);
    Desktop.Close();
    EXPECT_EQ(second.Wait(), 1);
    const std::vector<std::filesystem::path> files(std::filesystem::directory_iterator(data), {});
    EXPECT_EQ(files, std::vector{std::filesystem::path(data) / FolderLock::FileName});
}

TEST_F(WindowTest, ALimitOnTheSizeOfFilesIsAFullDiskToIt) {
    // The graphics driver fills a shader cache of its own at once, far past the limit.
    ASSERT_NO_FATAL_FAILURE(Open("dummy", {"MESA_SHADER_CACHE_DIR=" + Folder.Path() + "/shaders", "sh", "-c",
                                           R"(ulimit -f 1 && exec "$0" "$@")"}));
    ASSERT_TRUE(Reports("MainMenu")) << Game->Errors();
    Game->Signal(SIGTERM);
    EXPECT_EQ(Game->Wait(), 0);
}

TEST_F(WindowTest, ItOpensOnThePictureRatherThanOnBlack) {
    // Black that lasts is seen in two pictures in a row. Only the instant of opening may come before the first.
    ASSERT_NO_FATAL_FAILURE(Open("dummy"));
    int blackInARow = 0, mostBlackInARow = 0;
    for (int picture = 0; picture < 10; ++picture) {
        const Texture now = Desktop.Screenshot();
        const bool isBlack = PixelAt(now, ScreenSize * 0.5f) == Color::Black();
        blackInARow = isBlack ? blackInARow + 1 : 0;
        mostBlackInARow = std::max(mostBlackInARow, blackInARow);
    }
    EXPECT_LE(mostBlackInARow, 1);
    EXPECT_TRUE(Reports("MainMenu"));
}

TEST_F(WindowTest, AResizedWindowTakesClicksAndLosingTheFocusPausesTheGame) {
    ASSERT_NO_FATAL_FAILURE(Launch("dummy"));
    Desktop.Resize(1000, 480);
    ASSERT_TRUE(Eventually([&] {
        const Texture now = Desktop.Screenshot();
        return PixelAt(now, {360, 240}) == Color::Black() && PixelAt(now, {630, 240}) != Color::Black();
    }));
    Desktop.MoveMouse(Buttons.at("Play") * 0.5f + Vector2(365, 0), "click");
    ASSERT_TRUE(Reports("GameSim"));

    Desktop.SetFocus(false);
    EXPECT_TRUE(Reports("ApplicationPause") && Reports("\"Pause\""));
    Desktop.SetFocus(true);
    EXPECT_TRUE(Reports("ApplicationResume"));
    Game->Signal(SIGINT);
    EXPECT_EQ(Game->Wait(), 0);
}

TEST_F(WindowTest, ItPlaysWithoutASoundDeviceAndQuitsOnSigterm) {
    ASSERT_NO_FATAL_FAILURE(Launch("none"));
    Game->Signal(SIGTERM);
    EXPECT_EQ(Game->Wait(), 0);
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "no sound device", Game->Errors());
    EXPECT_EQ(CountOf("\n", Game->Errors()), 1u) << Game->Errors();
}

}  // namespace
