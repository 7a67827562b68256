/*
 * Checks how the network handlers turn what an SDK reports into events for the game. Some tests
 * run with simulated SDKs, some record the calls made to Java classes, and the AdMob ones use an
 * SDK that acts only on the test's word, which gives them control over the order and timing of its
 * reports. The threaded tests report from a second thread while frames run on the test's own,
 * since events have to reach the game on that one. As TakeEvents empties the list, it also serves
 * to drop reports that a test has no interest in.
 */
#include <atomic>
#include <thread>

#include <fmt/core.h>

#include "ads/AdTest.h"
#include "ads/sdk/AdMobSdk.h"
#include "support/JavaCalls.h"

using enum AdService;
using enum AdType;
using Event = AdMobSdk::Event;

namespace {

/// An AdMob SDK that does nothing until the test says so.
class ManualAdMob : public AdMobSdk {
public:
    struct ManualAd : Interstitial {
        void SetListener(Listener listener) override { Listen = listener; }
        bool IsLoaded() const override { return Loaded; }
        void Show() override {}
        void Load(const Request& request) override { Requests.push_back(request); }

        void Report(std::initializer_list<Event> events) {
            for (const Event event : events) {
                // The listener is copied for each event because the handler may clear or replace
                // it during the call, which would destroy the function being run. Once it is
                // cleared, the remaining events go nowhere.
                if (const Listener listener = Listen) listener(*this, event, std::nullopt);
            }
        }

        Listener Listen;
        bool Loaded = true;
        std::vector<Request> Requests;
    };

    struct ManualVideo : RewardedVideo {
        void SetListener(Listener listener) override { Inner.SetListener(listener); }
        bool IsLoaded() const override { return Inner.IsLoaded(); }
        void Show() override {}
        void Load(const Request& request, const std::string&) override { Inner.Load(request); }

        // Holds the video's listener, loaded flag and requests, so that AdOf can give tests the
        // same type for both kinds of ad.
        ManualAd Inner;
    };

    void Start(const std::string&) override {}
    std::shared_ptr<Interstitial> CreateInterstitial(const std::string&) override {
        return Cards.emplace_back(std::make_shared<ManualAd>());
    }
    RewardedVideo& GetRewardedVideo() override { return TheVideo; }

    // For a card this is the newest one, and at least one must have been created.
    ManualAd& AdOf(AdType type) { return type == Video ? TheVideo.Inner : *Cards.back(); }

    // Shared with the handler, so a card can still be examined after the handler has let it go.
    std::vector<std::shared_ptr<ManualAd>> Cards;
    ManualVideo TheVideo;
};

class AdMobHandler : public AdTest {
protected:
    AdMobHandler() {
        Restart();
        // Put in place between the restart and the start, so that AdMob starts with this SDK.
        // Installed owns it from here on, and Sdk is only a view of it.
        AdMobSdk::Installed->reset(Sdk);
        Serve({AdMob});
        StartNetworks();
    }

    ManualAdMob* const Sdk = new ManualAdMob;
};

using AdNetworksEach = AdTest;
using NativeAdNetworks = AdTest;
using KestanAdsHandler = AdTest;
using ThreadedAdMobHandler = AdMobHandler;

class ThreadedAdMobStandIn : public AdTest {
protected:
    ThreadedAdMobStandIn() {
        Restart(true);
        Serve({AdMob});
        StartNetworks();
    }

    /// Frames without time, so that no video ends while the other thread is waited for.
    void RunUntil(const auto& condition) {
        while (!condition()) {
            Running->Frame(0);
            std::this_thread::yield();
        }
    }

    Lines WaitForEvents() {
        Lines events;
        // The events are kept as part of the condition, since asking TakeEvents again afterwards
        // would find the list empty.
        RunUntil([&] { return !(events = TakeEvents()).empty(); });
        return events;
    }
};

}  // namespace

TEST_F(AdNetworksEach, ReportsHowItsAdEnded) {
    struct Case {
        AdType Type;
        Fault Wrong;
        bool IsClosed;
        const char* End;
    };
    // A video counts as watched only if it runs to its end, while a card counts as completed
    // however soon it is closed.
    const Case cases[] = {
        {Video, Fault::None, false, "dismissed {} Video RewardedVideo true"},
        {Video, Fault::None, true, "dismissed {} Video RewardedVideo false"},
        {Card, Fault::None, true, "dismissed {} Card Interstitial true"},
        {Video, Fault::FailsAfterOpening, false, "failed {} Video RewardedVideo"},
        {Card, Fault::FailsAfterOpening, false, "failed {} Card Interstitial"},
    };
    for (const AdService network : AdNetworks) {
        Restart();
        Serve({network});
        StartNetworks();
        for (const Case& entry : cases) {
            const std::string end = fmt::format(fmt::runtime(entry.End), NameOf(network));
            AdStandIns::SetFault(network, entry.Wrong);
            Display(entry.Type);
            // A video is still open after 4.8 seconds, so closing it here leaves it unwatched. The
            // further 0.4 seconds carry an untouched one past its end.
            RunSeconds(entry.Type == Video ? 4.8f : 8);
            if (entry.IsClosed) CloseAd();
            RunSeconds(0.4f);

            const Lines events = TakeEvents();
            ASSERT_EQ(events.size(), 2u) << end;
            EXPECT_TRUE(events[0].starts_with("opened")) << events[0];
            // Only the beginning is compared, as a failure line goes on with an error that this
            // test leaves open.
            EXPECT_EQ(events[1].substr(0, end.size()), end);
            EXPECT_FALSE(GameObject::Find("PlaceholderAd")) << end;

            // Gets an ad ready for the next case and drops the report of its arrival, which would
            // upset the count of two events.
            Ads().FetchAd(entry.Type, SpaceOf(entry.Type));
            RunFrames(2);
            TakeEvents();
        }
    }
}

TEST_F(NativeAdNetworks, AreStartedWithTheirKeysAndTheConsent) {
    JavaCalls appLovin("com.pelmor.ad.PASH_AppLovin", {"Initialize"}, true);
    JavaCalls chartboost("com.pelmor.ad.PASH_Chartboost", {"Initialize"}, true);
    JavaCalls handler("com.pelmor.ad.PASH_Handler", {"PASH_ReapplyConsent"}, true);
    Serve({AppLovin});
    StartNetworks({.IsAgeRestricted = true});
    // The success is reported by hand, in place of a reply from the recorded class.
    Ads().Ad_ServiceInitializeSuccessful(AppLovin);
    // The consent is the same as at the start, so no native call follows. The change in the next
    // line accounts for the single call recorded.
    EXPECT_TRUE(Ads().ReapplyConsentSettings({.IsAgeRestricted = true}));
    EXPECT_TRUE(Ads().ReapplyConsentSettings({}));
    EXPECT_EQ(appLovin.Take(), Lines({R"(Initialize("placeholder-key", false, true, true, true))"}));
    EXPECT_EQ(chartboost.Take(),
              Lines({R"(Initialize("placeholder-app-id", "placeholder-signature", false, true, true, false))"}));
    EXPECT_EQ(handler.Take(), Lines({"PASH_ReapplyConsent(3, true, false)"}));
}

TEST_F(NativeAdNetworks, AnIdKeepsItsFirstOwner) {
    WriteContent("resources/PelmorAdInit.txt", R"({"AdSpaceNames": ["A", "B"], "Android": {
        "Facebook": {"Service": "Facebook", "InitializationInfo": {"B": "id", "A": "id"}}}})");
    Serve({Facebook});
    StartNetworks();
    // B comes first in the configuration and so keeps the shared id; A is logged as the latecomer.
    // Both can still be fetched, each under its own name.
    EXPECT_TRUE(Logged("Facebook: AdSpaceName unmapping id already contained for B --> A"));
    for (const char* adSpace : {"A", "B"}) Ads().FetchAd(Video, adSpace);
    RunFrames();
    EXPECT_EQ(TakeEvents(), Lines({"received Facebook Video A", "received Facebook Video B"}));
}

TEST_F(KestanAdsHandler, ForgetsACardThatCannotBeShown) {
    Serve({KestanAds});
    StartNetworks();
    AdStandIns::SetFault(KestanAds, Fault::RefusesToShow);
    Display(Card);
    EXPECT_EQ(TakeEvents(), Lines({"failed KestanAds Card Interstitial AdNotAvailable"}));

    AdStandIns::SetFault(KestanAds, Fault::None);
    Display(Video);
    CloseAd();
    // The ending must be credited to the video. A card remembered from the failed display would be
    // reported in its place.
    EXPECT_EQ(TakeEvents().back(), "dismissed KestanAds Video RewardedVideo false");
}

TEST_F(KestanAdsHandler, FollowsAnAdThatIsShownAsTheLastOneEnds) {
    Serve({KestanAds});
    StartNetworks();
    bool isFirst = true;
    Ads().OnAdDismissedEvent.Add([&](auto...) {
        // The next card is shown from inside the dismissal of the first, while the handler is
        // still ending it. The exchange limits this to the first dismissal, or each card would
        // bring another.
        if (std::exchange(isFirst, false)) Display(Card);
    });
    Display(Card);
    CloseAd();
    CloseAd();
    EXPECT_EQ(TakeEvents().back(), "dismissed KestanAds Card Interstitial true");
}

TEST_F(AdMobHandler, PassesOnOneEventInEachFrame) {
    // Closed before the load and Opening before the display come out of turn and leave no event.
    // Only Loaded has an effect, making the card ready to display.
    Sdk->AdOf(Card).Report({Event::Closed, Event::Loaded, Event::Opening});
    RunFrames();
    Display(Card);
    Sdk->AdOf(Card).Report({Event::Opening, Event::LeavingApplication, Event::Closed});
    EXPECT_EQ(TakeEvents(), Lines());
    // Reports made in one go wait in order, and each frame passes on one.
    for (const char* event : {"opened AdMob Card Interstitial", "leaving AdMob Card Interstitial",
                              "dismissed AdMob Card Interstitial true"}) {
        RunFrames();
        EXPECT_EQ(TakeEvents(), Lines({event}));
    }
    // A card serves for one display: its listener is dropped at the end, and the next fetch
    // creates a second card.
    EXPECT_FALSE(Sdk->AdOf(Card).Listen);
    Ads().FetchAd(Card, CardSpace);
    EXPECT_EQ(Sdk->Cards.size(), 2u);
}

TEST_F(AdMobHandler, FetchesAgainOnlyAfterAFailedLoadAndWithTheLatestConsent) {
    Ads().ReapplyConsentSettings({.HasConsent = false});
    for (const AdType type : {Video, Card}) {
        // Bound to this one ad, so a count of two also shows that a failed ad is loaded again and
        // not replaced.
        const std::vector<AdMobSdk::Request>& requests = Sdk->AdOf(type).Requests;
        // A load has been under way since the start, so this fetch sends no request. The first
        // request therefore carries the consent of that time, and only the one after the failure
        // has npa.
        Ads().FetchAd(type, SpaceOf(type));
        Sdk->AdOf(type).Report({Event::FailedToLoad});
        RunFrames();
        EXPECT_EQ(TakeEvents(), Lines({fmt::format("not-received AdMob {} {}", NameOf(type), SpaceOf(type))}));
        EXPECT_FALSE(Ads().IsAdAvailable(type, SpaceOf(type)));

        Ads().FetchAd(type, SpaceOf(type));
        ASSERT_EQ(requests.size(), 2u);
        EXPECT_FALSE(requests[0].Extras.contains("npa"));
        EXPECT_EQ(requests[1].Extras.at("npa"), "1");
    }
}

TEST_F(AdMobHandler, ADisplayThatCannotShowFailsAndLeavesTheWayOpen) {
    for (const AdType type : {Video, Card}) {
        const Lines failure = {fmt::format("failed AdMob {} {} AdNotAvailable", NameOf(type), SpaceOf(type))};
        Ads().DisplayAd_Internal(AdMob, type, SpaceOf(type));
        EXPECT_EQ(TakeEvents(), failure) << "while it is fetching";

        Sdk->AdOf(type).Report({Event::Loaded});
        ASSERT_TRUE(Ads().IsAdAvailable(type, SpaceOf(type)));
        // The manager still takes the ad for available, so the expiry comes to light only when the
        // display is attempted.
        Sdk->AdOf(type).Loaded = false;
        Ads().DisplayAd(type, SpaceOf(type));
        EXPECT_EQ(TakeEvents(), failure) << "when the ad has expired";

        Ads().FetchAd(type, SpaceOf(type));
        Sdk->AdOf(type).Loaded = true;
        Sdk->AdOf(type).Report({Event::Loaded});
        EXPECT_TRUE(Ads().IsAdAvailable(type, SpaceOf(type)));
    }
}

TEST_F(ThreadedAdMobHandler, OutlastsAFloodOfEventsAndIsSafeToDestroyDuringIt) {
    std::atomic<bool> isOver = false;
    // The thread has its own copy of the listener and goes on calling it after the handler is
    // destroyed. Don't use ASSERT before the join: its early return would destroy a running
    // std::thread, which ends the program.
    std::thread sdkThread([&, listener = Sdk->AdOf(Video).Listen] {
        while (!isOver) {
            for (const Event event : {Event::Loaded, Event::Opening, Event::Rewarded, Event::Closed}) {
                listener(Sdk->TheVideo, event, std::nullopt);
            }
            std::this_thread::yield();
        }
    });
    int ends = 0;
    // The count needs no lock because the dismissals are expected on the main thread, whichever
    // thread reported them.
    Ads().OnAdDismissedEvent.Add([&, mainThread = std::this_thread::get_id()](auto...) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        ++ends;
    });
    // Goes on after the fiftieth display until every ad shown has ended.
    for (int shown = 0; shown < 50 || ends < shown; std::this_thread::yield()) {
        Ads().FetchAd(Video, VideoSpace);
        if (shown < 50 && Ads().IsAdAvailable(Video, VideoSpace)) {
            Ads().DisplayAd(Video, VideoSpace);
            ++shown;
        }
        RunFrames();
    }
    // Extra frames give a second report of the same ending the chance to show up in the count.
    RunFrames(10);
    EXPECT_EQ(ends, 50);

    // The handler is destroyed while the thread is still reporting, and the thread is stopped only
    // after ten more frames.
    Ads().RemoveAdService(AdMob, true, "");
    RunFrames(10);
    isOver = true;
    sdkThread.join();
}

TEST_F(ThreadedAdMobStandIn, ServesOneAdAfterAnother) {
    for (int round = 0; round < 40; ++round) {
        const AdType type = round % 2 ? Video : Card;
        const std::string ad = fmt::format("AdMob {} {}", NameOf(type), SpaceOf(type));
        RunUntil([&] {
            Ads().FetchAd(type, SpaceOf(type));
            return Ads().IsAdAvailable(type, SpaceOf(type));
        });
        Display(type);
        ASSERT_EQ(WaitForEvents(), Lines({"opened " + ad}));
        // Odd rounds are videos: rounds 1, 5, 9 and so on are watched to the end by one frame of
        // five seconds, and rounds 3, 7, 11 and so on are closed early and expect false.
        const bool isWatched = round % 4 == 1;
        isWatched ? Running->Frame(5) : CloseAd();
        ASSERT_EQ(WaitForEvents(), Lines({fmt::format("dismissed {} {}", ad, isWatched || type == Card)}));
    }
    // The run ends with reports still on their way.
    for (const AdType type : {Video, Card}) Ads().FetchAd(type, SpaceOf(type));
    Restart();
}
