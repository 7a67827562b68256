/*
 * Drives the managers of native Android views from both ends: a test asks for an alert, picker,
 * progress dialog, toast or web page, touches what appears on the screen and compares the events
 * that come back. The fixture installs the shipped content and a host whose browser merely notes
 * addresses, and its listeners write into Heard. View replies arrive while frames run, so tests
 * usually collect them with TakeHeard. DeviceServices reuses the fixture for the rating prompt,
 * the gallery and commands.
 */
#include "engine/java/JavaRuntime.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchRouter.h"
#include "foundation/nativeui/PelmorOSActivityViewManager.h"
#include "foundation/nativeui/PelmorOSAlertManager.h"
#include "foundation/nativeui/PelmorOSPickerManager.h"
#include "foundation/nativeui/PelmorOSWebViewManager.h"
#include "foundation/nativeui/PelmorToastManager.h"
#include "foundation/services/PelmorImageHelper.h"
#include "foundation/services/PelmorPermissionsHandler.h"
#include "foundation/services/PelmorRateAppManager.h"
#include "foundation/services/PelmorcliManager.h"
#include "host/Host.h"
#include "support/EngineTest.h"
#include "support/JavaCalls.h"

using namespace Pelmor::Utilities;

namespace {

using Texts = std::vector<std::string>;

// A point near the screen's origin, outside the card of a view. A modal view still covers it, so a
// tap here tries to dismiss the view instead of pressing a button.
constexpr Vector2 BesideTheCard{5, 5};

class NativeViews : public EngineTest {
protected:
    NativeViews() {
        UseShippedContent();
        InstallHost({.OpenBrowser = [this](const std::string& address) {
            Heard.push_back("browser " + address);
            return true;
        }});
        // This event carries the index and comes before the event of the single button, so
        // pressing the third button gives "2 Later" and then "third Later".
        PelmorOSAlertManager::AlertButtonPressedEvent->Add(
            [this](int index, const std::string& text) { Heard.push_back(std::to_string(index) + " " + text); });
        PelmorOSAlertManager::AlertButton0PressedEvent->Add(Note("first "));
        PelmorOSAlertManager::AlertButton1PressedEvent->Add(Note("second "));
        PelmorOSAlertManager::AlertButton2PressedEvent->Add(Note("third "));
        PelmorOSPickerManager::PickerDismissedEvent->Add(Note("picked "));
    }

    Signal<const std::string&>::Listener Note(const std::string& prefix) {
        // The prefix is copied into the listener, which outlives the argument.
        return [this, prefix](const std::string& text) { Heard.push_back(prefix + text); };
    }

    /// What has been heard, once the replies under way have arrived.
    Texts TakeHeard() {
        RunFrames();
        return std::exchange(Heard, {});
    }

    // Taps the centre of the button with this label, as a finger would, so the touch has to find
    // its way through the view. A missing label is recorded as a failure but does not stop the
    // test.
    void Choose(std::string_view label) {
        for (const UI::Button* button : UI::PressableButtons()) {
            const auto* text = button->Object().GetComponentInChildren<UI::Text>();
            if (text && text->Value() == label) return Tap(UI::ScreenRectOf(button->Object()).Center());
        }
        ADD_FAILURE() << "No button reads " << label;
    }

    // With no view open nothing lies at this point, so any hit means that a view covers the
    // screen.
    static bool IsCovered() { return UI::HitTest(BesideTheCard) != nullptr; }

    Texts Heard;
};

using DeviceServices = NativeViews;

TEST_F(NativeViews, AnAlertReportsItsButtonOrItsCancellation) {
    PelmorOSAlertManager::ShowAlert("Title", "Message", {"Yes", "No", "Later"}, false);
    // The alert was shown with false as its last argument, so this tap must not close it;
    // otherwise Choose would find no button.
    Tap(BesideTheCard);
    Choose("Later");
    EXPECT_EQ(TakeHeard(), (Texts{"2 Later", "third Later"}));

    PelmorOSAlertManager::ShowAlert("", "Message", {"OK"}, true);
    Tap(BesideTheCard);
    // Cancelling reports index -1 with an empty text and raises none of the single-button events.
    EXPECT_EQ(TakeHeard(), Texts{"-1 "});
    EXPECT_FALSE(IsCovered());
}

TEST_F(NativeViews, AnAlertReplyNeedsAnIndex) {
    // A reply is an index, optionally followed by the marker <!--!> and the button's text. Without
    // the marker the text is empty. Index 3 reaches just the general event, since single events
    // exist for the first three buttons, and a reply without a number raises nothing.
    const std::pair<const char*, Texts> cases[] = {
        {"1<!--!>OK", {"1 OK", "second OK"}}, {"0", {"0 ", "first "}}, {"3", {"3 "}}, {"x<!--!>OK", {}}, {"", {}}};
    for (const auto& [reply, events] : cases) {
        PelmorOSAlertManager::GetInstance().DismissAlert(reply);
        EXPECT_EQ(TakeHeard(), events) << reply;
    }
}

TEST_F(NativeViews, APickerOpensOnItsSelectionAndReportsTheChoice) {
    // Forty options make a long list, so its neighbour 31 can be tapped only if the picker opens
    // near option 30. The quotes in the labels must survive the way to the view and back.
    Texts options;
    for (int i = 0; i < 40; ++i) options.push_back("Pier \"" + std::to_string(i) + "\"");
    PelmorOSPickerManager::ShowPicker(options, 30, true);
    Choose(options[31]);
    EXPECT_EQ(TakeHeard(), Texts{"picked " + options[31]});

    PelmorOSPickerManager::ShowPicker(options, 30, true);
    Hardware.Controls.ReportKeyPress(KeyCode::Escape);
    // These frames let the key press take effect; TakeHeard then runs more for the reply.
    RunFrames();
    // Dismissing a picker reports the option that was selected, here still number 30.
    EXPECT_EQ(TakeHeard(), Texts{"picked " + options[30]});
}

TEST_F(NativeViews, APickerIndexOutsideTheOptionsIsIgnored) {
    // With two options, 1 is the one valid index among these three, hence a single event.
    for (const int index : {-1, 1, 2}) PelmorOSPickerManager::GetInstance().DismissPicker({}, {"a", "b"}, index);
    EXPECT_EQ(TakeHeard(), Texts{"picked b"});

    // Index 2 lies past the end, so nothing is selected, and dismissing reports an empty text
    // instead of staying silent.
    PelmorOSPickerManager::ShowPicker({"a", "b"}, 2, true);
    Tap(BesideTheCard);
    EXPECT_EQ(TakeHeard(), Texts{"picked "});
}

TEST_F(NativeViews, AProgressDialogStaysUntilItIsHidden) {
    PelmorOSActivityViewManager::ShowActivityView("First", "", true, true);
    // The second dialog takes over from the first: its last argument is false, so the tap beside
    // it changes nothing, and one hide call clears the screen.
    PelmorOSActivityViewManager::ShowActivityView("Second", "", true, false);
    Tap(BesideTheCard);
    EXPECT_TRUE(IsCovered());
    PelmorOSActivityViewManager::HideActivityView(true);
    EXPECT_FALSE(IsCovered());
}

TEST_F(NativeViews, AToastReplacesTheLastAndGoesAwayByItself) {
    PelmorToastManager::ShowToast("First", false);
    PelmorToastManager::ShowToast("Second", true);
    // The second toast is still up after three seconds and gone after four.
    RunSeconds(3);
    const GameObject* message = GameObject::Find("Toast/Plate/Message");
    ASSERT_TRUE(message);
    EXPECT_EQ(message->GetComponent<UI::Text>()->Value(), "Second");
    // A toast must let touches through to whatever lies beneath it.
    EXPECT_EQ(UI::HitTest(UI::ScreenRectOf(*message).Center()), nullptr);
    RunSeconds(1);
    EXPECT_EQ(GameObject::Find("Toast"), nullptr);
}

TEST_F(NativeViews, OnlyWebAddressesReachTheBrowser) {
    PelmorOSWebViewManager::WebViewClosedEvent->Add([this] { Heard.push_back("closed"); });
    // The scheme is recognised whatever its case, and the address is handed over unchanged,
    // including $(c).
    PelmorOSWebViewManager::ShowWebPage("HTTPS://example.org/a?b=$(c)", true);
    EXPECT_EQ(TakeHeard(), (Texts{"browser HTTPS://example.org/a?b=$(c)", "closed"}));
    // Other schemes, a bare option, an address with a space and empty text do not reach the
    // browser. The closed event still comes, so a caller waiting for it can go on.
    for (const char* address : {"file:///etc/passwd", "javascript:1", "--help", "http://a --flag", ""}) {
        PelmorOSWebViewManager::ShowWebPage(address, true);
        EXPECT_EQ(TakeHeard(), Texts{"closed"}) << address;
    }
}

TEST_F(NativeViews, AManagerWithoutItsJavaClassDoesNothing) {
    // After the restart the Java classes from the fixture's setup are gone, so these calls must
    // return with nothing more than log lines.
    RestartEngine();
    PelmorOSAlertManager::ShowAlert("", "", {"OK"}, true);
    PelmorOSWebViewManager::ShowWebPage("https://example.org", true);
    PelmorOSPickerManager::ShowPicker({"a"}, 0, true);
    PelmorOSActivityViewManager::ShowActivityView("", "", true, true);
    PelmorOSActivityViewManager::HideActivityView(true);
    PelmorToastManager::ShowToast("", true);
    PelmorPermissionsHandler::RequestPermissions();
    PelmorRateAppManager::AskForReviewNow("", "", "", RatePlatformStore::Default);
    PelmorRateAppManager::AskForReview(0, 0, "", "", "", RatePlatformStore::Default);
    EXPECT_TRUE(Logged("Failed to retrieve android class:(com.pelmor.pelmorutilities.PelmorAndroidAlert)"));
    EXPECT_TRUE(Logged("ShowToast: PelmorToastClass is null!"));
}

TEST_F(NativeViews, AViewWithoutItsTemplateIsOnlyAnErrorLine) {
    // Templates are looked up when a view is shown, so removing them after the setup is early
    // enough. Each of the two calls then leaves one error line and no view.
    RemoveContent("resources/Native/MarkedChoice.template.json");
    RemoveContent("resources/Native/Toast.template.json");
    PelmorOSAlertManager::ShowAlert("", "", {"OK"}, false);
    PelmorToastManager::ShowToast("", true);
    EXPECT_FALSE(IsCovered());
    EXPECT_EQ(Hardware.Log.Count("There is no template"), 2);
}

TEST_F(NativeViews, ArgumentsReachJavaInTheAgreedOrder) {
    // JavaCalls takes the place of the class and records each listed call as text, so the order
    // and type of the arguments can be compared exactly.
    JavaCalls progress("com.pelmor.pelmorutilities.PelmorAndroidActivityView", {"ShowActivityProgressDialog"});
    PelmorOSActivityViewManager::ShowActivityView("T", "M", true, false);
    // The caller does not pass 0.35f; the manager adds it between the message and the flags.
    EXPECT_EQ(progress.Take(), Texts{R"(ShowActivityProgressDialog("T", "M", 0.35f, true, false))"});

    JavaCalls rating("com.pelmor.pelmorutilities.PelmorAndroidRateApp", {"AskForReviewNow", "AskForReview"});
    PelmorRateAppManager::AskForReviewNow("T", "M", "id", RatePlatformStore::AndroidAmazon);
    PelmorRateAppManager::AskForReview(3, 24, "T", "M", "id", RatePlatformStore::AndroidGooglePlay);
    // The store arrives as a flag that is true for Amazon and false for Google Play. The count and
    // the hours, which come first in the C++ call, come last in Java.
    EXPECT_EQ(rating.Take(),
              (Texts{R"(AskForReviewNow("T", "M", "id", true))", R"(AskForReview("T", "M", "id", false, 3, 24))"}));
}

TEST_F(DeviceServices, TheRatingPromptWaitsForItsCountAndItsHoursAndEndsWithARating) {
    // Asks for a prompt from the second call on, at least an hour apart, and tells whether it is
    // on the screen.
    const auto asks = [] {
        PelmorRateAppManager::AskForReview(2, 1, "Enjoying it?", "", "id", RatePlatformStore::Default);
        return IsCovered();
    };
    EXPECT_FALSE(asks());
    // The second call reaches the count. The clock has not moved yet, so the hour does not run
    // from the first call but separates one prompt from the next.
    EXPECT_TRUE(asks());
    Choose("Not now");
    EXPECT_FALSE(asks());
    Hardware.Clock.Now += std::chrono::hours(1);
    EXPECT_TRUE(asks());
    Choose("Rate");
    Hardware.Clock.Now += std::chrono::hours(1);
    // The count and the hour are both met again, but the rating given before keeps the prompt
    // away.
    EXPECT_FALSE(asks());

    PelmorPermissionsHandler::RequestPermissions();
    EXPECT_EQ(Hardware.Log.Errors(), Texts());
}

TEST_F(DeviceServices, TheGalleryRefusesButPassesRepliesOn) {
    PelmorImageHelper::OnSaveToGalleryFailedEvent->Add(Note("failed: "));
    PelmorImageHelper::OnSaveToGallerySucceededEvent->Add([this] { Heard.push_back("saved"); });
    PelmorImageHelper::SaveImageToGallery({}, "a.png");
    PelmorImageHelper::CopyImageToGallery("a.png", "b.png");
    // Messages find their target by object and method name, as they do from Java, and end in the
    // same events as the refusals above, here with Java's own text.
    JavaRuntime::Current().SendMessage("PelmorImageHelper", "OnSaveToGalleryFailed", "full");
    JavaRuntime::Current().SendMessage("PelmorImageHelper", "OnSaveToGallerySucceeded", "");
    EXPECT_EQ(TakeHeard(), (Texts{"failed: Invalid Platform", "failed: Invalid Platform", "failed: full", "saved"}));
    EXPECT_EQ(Hardware.Log.Count("[ImageHelper]-ERR "), 4);
}

TEST_F(DeviceServices, CommandsFailAtOnceAlsoAfterAShutdown) {
    const auto note = [this](int exitCode, const std::string& output, const std::string& error) {
        Heard.push_back(std::to_string(exitCode) + "|" + output + "|" + error);
    };
    PelmorcliManager::Runcli("true", "", note);
    PelmorcliManager::RuncliWithInput("cat", "", "input", note);
    // Shutting down removes the manager's object, yet the call after it must still answer with an
    // error instead of failing on the missing object.
    PelmorcliManager::Shutdown();
    EXPECT_EQ(GameObject::Find("PelmorcliManager"), nullptr);
    EXPECT_EQ(PelmorcliManager::RuncliAndWait("true", "", note), -1);
    // Heard is compared directly, without running frames, because the callbacks must have run
    // before the calls returned.
    EXPECT_EQ(Heard, Texts(3, "-1||Invalid platform."));
}

}  // namespace
