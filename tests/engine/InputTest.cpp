/*
 * Feeds raw touch and mouse reports to Input and checks what each following frame shows. Several
 * reports may arrive between two calls of BeginFrame, and Input has to spread them over later
 * frames so that no press or release is lost.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/device/Input.h"

namespace {

using enum TouchPhase;

/// Each frame's touches as finger, phase initial and X, until all fingers are at rest.
std::string Frames(Input& input) {
    std::string text;
    // Ten frames are more than the longest stroke here needs; frames with nothing but resting
    // touches add no text.
    for (int frame = 0; frame < 10; ++frame) {
        input.BeginFrame();
        const size_t before = text.size();
        for (const Touch& touch : input.Touches()) {
            if (touch.Phase == Stationary) continue;
            text += fmt::format("{}{}{} ", touch.FingerId, "BMSEC"[static_cast<int>(touch.Phase)], touch.Position.x);
        }
        if (text.size() > before) text += "| ";
    }
    return text;
}

TEST(Input, AStrokeWithinOneFrameLosesNoPhase) {
    Input input;
    int x = 0;
    // Reports carry X from 1 to 6. The two moves merge into the later one, X = 3, while each other
    // phase gets a frame of its own. Finger 9 is renumbered to 0.
    for (const TouchPhase phase : {Began, Moved, Moved, Ended, Began, Ended}) input.ReportTouch(9, phase, {++x, 0});
    EXPECT_EQ(Frames(input), "0B1 | 0M3 | 0E4 | 0B5 | 0E6 | ");
}

TEST(Input, ASecondFingerCountsOnlyWithMultiTouch) {
    for (const bool multiTouch : {true, false}) {
        Input input;
        input.SetMultiTouchEnabled(multiTouch);
        input.ReportTouch(7, Began, {1, 0});
        input.ReportTouch(8, Began, {2, 0});
        EXPECT_EQ(Frames(input), multiTouch ? "0B1 1B2 | " : "0B1 | ");
        input.ReportTouch(7, Ended, {1, 0});
        input.ReportTouch(8, Moved, {3, 0});
        input.CancelTouches();
        // The move of the second finger is shown first and its cancellation a frame later. Without
        // multi-touch that finger stays unknown even after the first has lifted.
        EXPECT_EQ(Frames(input), multiTouch ? "0E1 1M3 | 1C3 | " : "0E1 | ");
    }
}

TEST(Input, AClickWithinOneFrameIsReleasedInTheNext) {
    Input input;
    input.ReportMouseButton(0, true);
    input.ReportMouseButton(0, false);
    input.BeginFrame();
    // The release was reported before the frame began, yet it is held back so that the button
    // counts as held for one frame.
    EXPECT_TRUE(input.WasMouseButtonPressed(0) && input.IsMouseButtonHeld(0) && !input.WasMouseButtonReleased(0));
    input.BeginFrame();
    EXPECT_TRUE(!input.WasMouseButtonPressed(0) && !input.IsMouseButtonHeld(0) && input.WasMouseButtonReleased(0));
}

}  // namespace
