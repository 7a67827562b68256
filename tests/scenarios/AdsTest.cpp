#include <algorithm>

#include <fmt/core.h>

#include "ads/glue/TL_AdManager.h"
#include "ads/manager/AdManager.h"
#include "app/GlobalData.h"
#include "app/audio/AudioSystem.h"
#include "game/sim/GameSimMode.h"
#include "host/ads/AdStandIns.h"
#include "scenarios/GameTest.h"
#include "support/AnalyticsFile.h"
#include "ui/screens/TL_UIManager.h"

using AdStandIns::Fault;
using Pelmor::Ad::AdNetworks;
using Pelmor::Ad::AdService;

namespace {

using Lines = std::vector<std::string>;

constexpr float SecondsUntilAdsAreReady = 5;
constexpr const char* On = R"({"E": true})";

class Ads : public GameTest {
protected:
    void BootWithAds() {
        Boot();
        RunSeconds(SecondsUntilAdsAreReady);
    }

    /// The others have no ads.
    static void LeaveOnly(AdService network, Fault fault = Fault::None) {
        // Covers the chosen network too, so its own fault has to be set afterwards.
        for (const AdService other : AdNetworks) AdStandIns::SetFault(other, Fault::HasNoAd);
        AdStandIns::SetFault(network, fault);
    }

    void CrashInto(std::string_view screen) {
        CrashTwoBoats();
        ReachScreen(screen);
    }

    void ReachContinueScreen() {
        BootWithAds();
        Play();
        CrashInto("Continue");
    }

    bool WaitForButton(std::string_view name) {
        return Game->RunUntil([&] { return HasButton(name); }, 10);
    }

    void ExpectTheGameGoesOn() {
        // A failed ASSERT here leaves this helper but not the test, hence the
        // ASSERT_NO_FATAL_FAILURE around some of the calls below.
        ASSERT_TRUE(Game->RunUntil([&] { return Game->Sim().IsRunning(); }, 6));
        Game->RunFrames(2);
        EXPECT_EQ(Game->Screen(), "GameSim");
        EXPECT_TRUE(HasButton("Pause"));
        EXPECT_FALSE(IsBlocked());
        EXPECT_FALSE(IsSilenced());
    }

    void ExpectAWayOnThroughTheDialog() {
        ASSERT_TRUE(WaitForButton("DialogCenter"));
        EXPECT_TRUE(IsBlocked());
        EXPECT_FALSE(Game->Sim().IsRunning());
        Game->Tap("DialogCenter");
        ExpectARetryFromGameOver();
    }

    void ExpectARetryFromGameOver() {
        ReachScreen("GameOver");
        Game->Tap("Center");
        ExpectTheGameGoesOn();
        EXPECT_EQ(State().Score, 0);
    }

    static bool IsBlocked() { return GlobalData::Singletons().UIMgr()->Object().FindChild("Blocker")->ActiveSelf(); }
    static bool IsSilenced() { return GlobalData::Singletons().Audio->IsPaused(); }

    /// Whether the line of an analytics event starts with the text.
    bool Recorded(std::string_view text) const {
        const Lines events = ReadAnalytics(Hardware.Facts.PersistentDataFolder);
        return std::ranges::any_of(events, [&](const std::string& event) { return event.starts_with(text); });
    }
};

class AdsOfEachNetwork : public Ads, public testing::WithParamInterface<AdService> {};

/// Requests made straight to the game's ad component, from the main menu.
class AdRequests : public Ads {
protected:
    AdRequests() { BootWithAds(); }

    void Request(const std::string& placement, std::function<void()> onOpened = {},
                 std::function<void()> onFinished = {}) {
        // Notes the call before running the nested action, so that Calls keeps the true order. The
        // copies keep placement and action alive after Request has returned.
        const auto finished = [=, this](bool failed, bool completed) {
            Calls.push_back(fmt::format("{} finished {} {}", placement, failed, completed));
            if (onFinished) onFinished();
        };
        const auto opened = [=, this] {
            Calls.push_back(placement + " opened");
            if (onOpened) onOpened();
        };
        GlobalData::Singletons().AdMgr()->ShowAdPlacement(placement, finished, opened);
    }

    Lines Calls;
};

}  // namespace

TEST_P(AdsOfEachNetwork, AWatchedVideoContinuesTheGameWithItsScore) {
    BootWithAds();
    LeaveOnly(GetParam());
    Play();
    DeliverCargo();
    CrashInto("Continue");
    const int score = State().Score;
    // With a score of 0 the comparison after the video could not tell a continued game from a new
    // one.
    ASSERT_GT(score, 0);

    Game->Tap("Right");
    // The video is still on after 4.5 seconds. Nobody taps AdClose, so the game goes on once the
    // video has ended by itself.
    RunSeconds(4.5f);
    EXPECT_EQ(State().Buttons, Lines({"AdClose"}));
    EXPECT_FALSE(Game->Sim().IsRunning());
    ExpectTheGameGoesOn();
    EXPECT_EQ(State().Score, score);
    DeliverCargo();

    const std::string_view code = Pelmor::Ad::AdManager::GetAdServiceAnalyticCode(GetParam());
    EXPECT_TRUE(Recorded(fmt::format("VideoAdComplete NetworkStatus=True Network={} Location=Continue_Video", code)));
    EXPECT_EQ(Errors(), Lines());
}

TEST_P(AdsOfEachNetwork, AVideoThatIsCutShortEarnsNothingAndLeavesAWayOn) {
    BootWithAds();
    Play();
    // All four cases share one run of the game: each ends in a retry, which gives the next one a
    // game to crash.
    for (const Fault fault : {Fault::None, Fault::RefusesToShow, Fault::FailsBeforeOpening, Fault::FailsAfterOpening}) {
        SCOPED_TRACE(static_cast<int>(fault));
        LeaveOnly(GetParam(), fault);
        CrashInto("Continue");
        Game->Tap("Right");
        // Without a fault the video does open, so it is the player who cuts it short.
        if (fault == Fault::None) Game->Tap("AdClose");
        ASSERT_NO_FATAL_FAILURE(ExpectAWayOnThroughTheDialog());
    }
    EXPECT_TRUE(Recorded("VideoAdDismiss"));
    EXPECT_TRUE(Recorded("VideoAdFailed"));
    EXPECT_FALSE(Recorded("VideoAdComplete"));
}

INSTANTIATE_TEST_SUITE_P(, AdsOfEachNetwork, testing::ValuesIn(AdNetworks),
                         [](const auto& test) { return std::string(NameOf(test.param)); });

TEST_F(Ads, DecliningLeadsToGameOverWithoutAnInterstitial) {
    Configure({{"AP_P_GameOver", On}});
    ReachContinueScreen();
    Game->Tap("Left");
    Game->RunUntilScreen("GameOver");
    // The placement is switched on, so it is the declined offer that keeps the interstitial away.
    EXPECT_FALSE(HasButton("AdClose"));
    ExpectARetryFromGameOver();
}

TEST_F(Ads, GoingOfflineAtTheOfferLeavesAWayOn) {
    ReachContinueScreen();
    Hardware.Facts.Reachability = NetworkReachability::NotReachable;
    Game->Tap("Right");
    ExpectAWayOnThroughTheDialog();
}

TEST_F(Ads, NoVideoIsOfferedWhenNoneCanBeHad) {
    for (const bool isOffline : {false, true}) {
        if (isOffline) Hardware.Facts.Reachability = NetworkReachability::NotReachable;
        Launch();
        for (const AdService network : AdNetworks) {
            // Set between the launch and the main menu, while the networks have yet to start. The
            // offline pass needs no fault.
            if (!isOffline) AdStandIns::SetFault(network, Fault::RefusesToStart);
        }
        Game->RunUntilScreen("MainMenu");
        RunSeconds(SecondsUntilAdsAreReady);
        Play();
        CrashTwoBoats();
        ExpectARetryFromGameOver();
    }
}

TEST_F(Ads, TheLimitOfContinuesHoldsForEachGame) {
    Configure({{"TL_Game_ContinuesAllowed", "2"}});
    BootWithAds();
    LeaveOnly(AdService::AdMob);
    Play();
    for (int continues = 0; continues < 2; ++continues) {
        CrashInto("Continue");
        Game->Tap("Right");
        ASSERT_NO_FATAL_FAILURE(ExpectTheGameGoesOn());
    }
    // The third crash brings no offer, but after the retry the count starts again and the next
    // crash does.
    CrashTwoBoats();
    ExpectARetryFromGameOver();
    CrashInto("Continue");
}

TEST_F(Ads, TheGameOverScreenOffersTheVideoWhenTheContinueScreenIsOff) {
    Configure({{"TL_UIManager_ShouldShowContinueScreen", "false"},
               {"TL_UI_GameOver_SetRightOption", "WatchAd"},
               {"TL_UI_GameOver_ShowRight", "true"},
               {"TL_Game_ContinuesAllowed", "2"}});
    BootWithAds();
    Play();
    DeliverCargo();
    CrashInto("GameOver");
    const int score = State().Score;
    Game->Tap("Right");
    EXPECT_TRUE(HasButton("AdClose"));
    ExpectTheGameGoesOn();
    EXPECT_EQ(State().Score, score);

    // This is the second of the two allowed continues. Closing the video early leads from the
    // dialog to the main menu here, not to a retry.
    CrashInto("GameOver");
    Game->Tap("Right");
    Game->Tap("AdClose");
    ASSERT_TRUE(WaitForButton("DialogCenter"));
    Game->Tap("DialogCenter");
    ReachScreen("MainMenu");
}

TEST_F(Ads, AnInterstitialThatFailsAtGameOverStillBringsTheScreen) {
    Configure({{"TL_Game_ContinuesAllowed", "0"}, {"AP_P_GameOver", On}});
    BootWithAds();
    LeaveOnly(AdService::Chartboost, Fault::FailsBeforeOpening);
    Play();
    CrashTwoBoats();
    ExpectARetryFromGameOver();
    EXPECT_TRUE(Recorded("InterstitialAdFailed Location=GameOver NetworkStatus=True Network=CB Error=The placeholder"));
}

TEST_F(Ads, TheExampleConfigurationShowsInterstitialsButNotTooOften) {
    Host.ConfigSource = TIDELINE_TESTS_FOLDER "/../docs/example-config.json";
    BootWithAds();
    Game->Tap("Play");
    RunSeconds(10);
    EXPECT_EQ(State().Buttons, Lines({"AdClose"}));
    EXPECT_FALSE(Game->Sim().IsRunning());
    Game->Tap("AdClose");
    ExpectTheGameGoesOn();

    Game->Tap("Pause");
    Game->RunUntilScreen("Pause");
    // The ad at Play was shown moments ago, so pausing brings none. Some 46 seconds later resuming
    // does bring one, and it has to be closed before the game goes on.
    RunSeconds(1);
    EXPECT_FALSE(HasButton("AdClose"));
    RunSeconds(45);
    Game->Tap("Resume");
    Game->Tap("AdClose");
    ExpectTheGameGoesOn();
    EXPECT_FALSE(State().Paused);
}

TEST_F(AdRequests, ThatShowNothingOpenAtOnceAndFinishInTheNextFrame) {
    Request("Pause");
    // The opened callback runs inside the call and the finished one does not, so the caller's code
    // right after the request still runs before the finish.
    EXPECT_EQ(Calls, Lines({"Pause opened"}));
    Game->RunFrames();
    Hardware.Facts.Reachability = NetworkReachability::NotReachable;
    Request("Continue_Video");
    Game->RunFrames();
    // The two values are failed and completed: a placement without an ad counts as completed, a
    // video that cannot be had as failed.
    EXPECT_EQ(Calls, Lines({"Pause opened", "Pause finished false true", "Continue_Video opened",
                            "Continue_Video finished true false"}));
}

TEST_F(AdRequests, ThatFailInsideTheCallFinishOnceAndGiveTheGameBack) {
    LeaveOnly(AdService::Facebook, Fault::RefusesToShow);
    Request("Continue_Video");
    // The network has already refused, yet the game stays silenced until the finish is delivered.
    EXPECT_TRUE(IsSilenced());
    RunSeconds(1);
    EXPECT_EQ(Calls, Lines({"Continue_Video opened", "Continue_Video finished true false"}));
    EXPECT_FALSE(IsSilenced());
    EXPECT_FALSE(IsBlocked());
}

TEST_F(AdRequests, MadeInsideACallbackKeepTheirOwnCallbacksAndOutcome) {
    LeaveOnly(AdService::AppLovin);
    const auto requestVideo = [&] { Request("Continue_Video"); };
    for (const bool isInsideOpened : {true, false}) {
        // The inner request starts while the Pause request is still being reported, once from its
        // opened and once from its finished callback.
        isInsideOpened ? Request("Pause", requestVideo) : Request("Pause", {}, requestVideo);
        RunSeconds(1);
        EXPECT_EQ(Calls.back(), "Continue_Video opened");
        EXPECT_TRUE(IsSilenced());
        EXPECT_TRUE(IsBlocked());

        Game->Tap("AdClose");
        Game->RunFrames(2);
        // Closed early, the video is neither failed nor completed. The false true of Pause in this
        // place would mean that the outcomes were mixed up.
        EXPECT_EQ(Calls.back(), "Continue_Video finished false false");
        EXPECT_FALSE(IsSilenced());
        EXPECT_FALSE(IsBlocked());
    }
}
