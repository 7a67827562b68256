/*
 * Feeds touches, mouse moves and keys to an InputManager and compares its reports with a short
 * text. The listener adds letters and the gesture callbacks add words to one string, so the order
 * of the reports is tested too. A test can change what the listener answers, which decides whether
 * an event goes on to later listeners and gestures.
 */
#include <fmt/core.h>

#include "app/input/InputBlocker.h"
#include "app/input/InputManager.h"
#include "app/input/InputRegion.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace {

using Pelmor::Input::InputManager;
using Pelmor::Input::InputRegion;
using Pelmor::Input::TouchData;
using Process = InputManager::Process;

struct RightHalf : Component, Pelmor::Input::InputBlocker {
    bool IsPointBlocked(Vector2 point) const override { return point.x >= 270; }
};

/// Writes down what the manager reports: a letter for each phase that the listener gets, and a word for each gesture.
class InputManagerTest : public EngineTest {
protected:
    InputManagerTest() {
        Hardware.Screen.Dpi = 400;
        Manager.Initialize();
        Manager.EnableTouchInput(true);
        Manager.RegisterTouchEvent(Listener);
        Manager.RegisterTap([this](Vector2 point) { Heard += fmt::format("(tap {})", point.x); });
        Manager.RegisterDoubleTap([this](Vector2 point) { Heard += fmt::format("(double {})", point.x); });
        Manager.RegisterSwipe(
            [this](Vector2 from, Vector2 to) { Heard += fmt::format("(swipe {} {})", from.x, to.x); });
    }

    std::string Take() { return std::exchange(Heard, ""); }

    /// A touch along the bottom of the screen, well after the one before.
    std::string Drag(const std::vector<float>& places) {
        // The pause ends a series of taps; without it a second drag could count as a double tap.
        RunSeconds(0.3f);
        TouchDown({places[0], 10});
        for (size_t i = 1; i < places.size(); ++i) TouchMove({places[i], 10});
        TouchUp();
        return Take();
    }

    InputManager& Manager = GameObject::Create("Input").AddComponent<InputManager>();
    std::string Heard;
    std::function<Process(TouchPhase)> Answer = [](TouchPhase) { return Process::Continue; };
    // The phase's number picks the letter: B for Began, M for Moved, S for a resting finger, E for
    // Ended. As a member, the same listener can be handed in again to be removed.
    InputManager::OnTouchEvent Listener = [this](int, Vector2, TouchPhase phase) {
        Heard += "BMSEC"[static_cast<int>(phase)];
        return Answer(phase);
    };
};

TEST_F(InputManagerTest, TellsTapsFromSwipesByDistanceAndTime) {
    // Six pixels are still a tap, 6.25 a swipe. The swipe is reported once, at the move that
    // reaches the distance, and a return to the start makes no tap of it.
    EXPECT_EQ(Drag({100, 106}), "BME(tap 100)");
    EXPECT_EQ(Drag({100, 106.25f, 150, 100}), "BM(swipe 100 106.25)MME");

    // Seventeen places reach only 101.6, too near for a swipe, but the touch lasts too long for a
    // tap.
    std::vector<float> tremble(17, 100);
    for (size_t i = 0; i < tremble.size(); ++i) tremble[i] += static_cast<float>(i) / 10;
    EXPECT_EQ(Drag(tremble), "B" + std::string(16, 'M') + "E");
}

TEST_F(InputManagerTest, AStillFingerIsATapUnlessItIsMonitored) {
    for (const bool isMonitored : {false, true}) {
        Manager.EnableMonitorTouchStationaryInput(isMonitored);
        TouchDown({100, 10});
        RunFrames(20);
        Hardware.Controls.CancelTouches();
        RunFrames(20);
        // Without monitoring, the resting finger is not heard and still ends as a tap. With it,
        // each of the 20 frames gives an S and there is no tap. The cancelled touch is heard as E.
        EXPECT_EQ(Take(), isMonitored ? "B" + std::string(20, 'S') + "E" : "BE(tap 100)");
    }
}

TEST_F(InputManagerTest, CountsASeriesOfTapsUpToFour) {
    std::string counts;
    Manager.RegisterAllTap([&](const TouchData& touch) { counts += std::to_string(touch.TapCount); });
    for (float x = 1; x <= 5; ++x) Tap({x, 10});
    // Of a series, the third and fourth taps reach only the callback for all taps, and the fifth
    // starts a new series at 1.
    EXPECT_EQ(Take(), "BE(tap 1)BE(double 2)BEBEBE(tap 5)");
    EXPECT_EQ(Drag({6}), "BE(tap 6)");

    Manager.ClearRegisteredInputs();
    EXPECT_EQ(Drag({7}), "BE");
    EXPECT_EQ(counts, "1234111");
}

TEST_F(InputManagerTest, StopAndSkipEndTheChain) {
    Manager.RegisterTouchEvent([this](int, Vector2, TouchPhase) {
        Heard += '+';
        return Process::Continue;
    });
    // Stop ends the touch at once and sends E to both listeners. Skip hides only the one event
    // from what comes later: with its moves skipped, even a drag from 100 to 210 ends as a tap.
    const std::tuple<TouchPhase, Process, std::vector<float>, const char*> cases[] = {
        {TouchPhase::Began, Process::Stop, {100, 101, 200}, "BE+"},
        {TouchPhase::Began, Process::Skip, {100, 101}, "BM+E+(tap 100)"},
        {TouchPhase::Moved, Process::Stop, {100, 200, 210}, "B+ME+"},
        {TouchPhase::Moved, Process::Skip, {100, 200, 210}, "B+MME+(tap 100)"},
        {TouchPhase::Ended, Process::Skip, {100}, "B+E"},
    };
    for (const auto& entry : cases) {
        Answer = [&](TouchPhase phase) { return phase == get<0>(entry) ? get<1>(entry) : Process::Continue; };
        EXPECT_EQ(Drag(get<2>(entry)), get<3>(entry));
    }
}

TEST_F(InputManagerTest, AListenerIsListedOnceAndMayLeaveWhileItIsCalled) {
    EXPECT_FALSE(Manager.RegisterTouchEvent(Listener));
    Answer = [this](TouchPhase) {
        EXPECT_TRUE(Manager.RemoveTouchEvent(Listener));
        return Process::Continue;
    };
    // Removed during B, the listener misses the E, while the tap is still reported.
    EXPECT_EQ(Drag({100}), "B(tap 100)");
    EXPECT_FALSE(Manager.RemoveTouchEvent(Listener));
}

TEST_F(InputManagerTest, TheDuplicateFilterDropsAReturnToThePointBeforeTheLast) {
    Manager.EnableIgnoreDuplicateTouchMovedInput(true);
    // The second 101 equals the point before 102 and is dropped, so four moves give three letters.
    EXPECT_EQ(Drag({100, 101, 102, 101, 103}), "BMMME(tap 100)");
}

TEST_F(InputManagerTest, BlockersIgnoreTouchesThatStartOnThemAndEndThoseThatReachThem) {
    RightHalf& blocker = GameObject::Create("Menu").AddComponent<RightHalf>();
    Manager.AddInputBlocker(&blocker);
    EXPECT_EQ(Drag({300, 100}), "");
    // At 271 the touch ends, only 3 pixels from its start, so it counts as a tap. The way back to
    // 100 is not heard.
    EXPECT_EQ(Drag({268, 271, 100}), "BE(tap 268)");

    Manager.StopTouchOverRegion = false;
    EXPECT_EQ(Drag({300}), "BE(tap 300)");
    Manager.StopTouchOverRegion = true;

    // The blocker is listed a second time in spite of the message, so one removal leaves it in
    // force.
    Manager.AddInputBlocker(&blocker);
    EXPECT_TRUE(Logged("Adding InputBlocker multiple times. Menu"));
    Manager.RemoveInputBlocker(&blocker);
    EXPECT_TRUE(Manager.IsInsideBlockedInput({300, 10}));

    blocker.Object().DestroyImmediately();
    EXPECT_FALSE(Manager.IsInsideBlockedInput({300, 10}));
    EXPECT_TRUE(Logged("Null InputBlocker in _InputBlockers.  IsInsideBlockedInput"));
}

TEST_F(InputManagerTest, ARegionBlocksItsRectangleWhileItIsListedAndEnabled) {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<UI::Canvas>();
    GameObject& panel = GameObject::Create("Panel", &canvas);
    panel.AddComponent<UI::RectTransform>().Place({0, 0}, {0, 0}, {50, 50});
    InputRegion& region = panel.AddComponent<InputRegion>();

    Manager.RegisterBlockedInput(&region);
    Manager.RegisterBlockedInput(&region);
    EXPECT_EQ(Drag({40}), "");
    EXPECT_EQ(Drag({60}), "BE(tap 60)");
    region.SetBlocking(false);
    EXPECT_FALSE(Manager.IsInsideBlockedInput({40, 10}));
    region.SetBlocking(true);
    // Unlike a blocker, a region registered twice is gone after one removal.
    Manager.UnRegisterBlockedInput(&region);
    EXPECT_FALSE(Manager.IsInsideBlockedInput({40, 10}));

    Manager.RegisterBlockedInput(&region);
    panel.DestroyImmediately();
    EXPECT_FALSE(Manager.IsInsideBlockedInput({40, 10}));
    EXPECT_TRUE(Logged("Null InputRegion in InputBlockerList.  IsInsideBlockedInput"));
}

TEST_F(InputManagerTest, FingersBeyondTheSlotsAreIgnoredAndSwitchingOffForgetsTheRest) {
    for (int finger = 0; finger < 7; ++finger) Hardware.Controls.ReportTouch(finger, TouchPhase::Began, {10, 10});
    RunFrames();
    std::vector<TouchData*> active{nullptr};
    EXPECT_EQ(Manager.GetActiveTouches(active), 5);
    EXPECT_EQ(active.size(), 6u);
    EXPECT_EQ(Take(), "BBBBB");

    Manager.Enable(false);
    Manager.Enable(true);
    Hardware.Controls.CancelTouches();
    RunFrames();
    EXPECT_EQ(Take(), "");
}

TEST_F(InputManagerTest, TheMouseStandsInForAFinger) {
    Manager.EnableMouseInput(true);
    Manager.SetMouseAsAxes(true, "X", "Y");
    // Axis values have a limit of their own: 0.11 is no swipe and 0.125 is, far below the 6.25
    // pixels of a touch.
    for (const float x : {0.0f, 0.11f, 0.125f}) {
        Hardware.Controls.ReportAxis("X", x);
        if (x == 0) Hardware.Controls.ReportMouseButton(0, true);
        RunFrames();
    }
    Hardware.Controls.ReportMouseButton(0, false);
    RunFrames();
    EXPECT_EQ(Take(), "BMM(swipe 0 0.125)E");
}

TEST_F(InputManagerTest, TheBackButtonIsHeardOnlyWhenAskedFor) {
    Manager.RegisterBackButton([this] { Heard += "back"; });
    Hardware.Controls.ReportKeyPress(KeyCode::Escape);
    RunFrames();
    EXPECT_EQ(Heard, "");
    // The press is still there to be found when this asks, but a frame later the second question
    // finds nothing, so "back" is written once.
    Manager.CheckBackButton();
    RunFrames();
    Manager.CheckBackButton();
    EXPECT_EQ(Heard, "back");
}

}  // namespace
