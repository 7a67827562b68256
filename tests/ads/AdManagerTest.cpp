/*
 * Drives the ad manager through AdTest's simulated device and clock, and judges it by the enabled
 * networks, the log and the event lines from TakeEvents. The tests follow an ad's path: starting
 * the networks, routing fetches and displays, turning JSON replies into events, choosing a network
 * by weight, and reading the records behind all this. Networks are served first, then started,
 * then used. TakeEvents also empties the list, so each comparison covers only what happened since
 * the last one, and Restart separates the cases within one test.
 */
#include <map>
#include <tuple>

#include <fmt/core.h>

#include "ads/AdTest.h"
#include "ads/cycles/PelmorAdCycleInfo.h"
#include "ads/init/PelmorAdServiceInit.h"
#include "ads/networks/PelmorAdServiceHandler.h"
#include "engine/java/JavaRuntime.h"
#include "engine/math/SharedRandom.h"

using enum AdService;
using enum AdType;
using Pelmor::Utilities::dictionaryFromJson;
using Pelmor::Utilities::ToJSONString;

namespace {

const std::vector<AdService> AllNetworks(AdNetworks.begin(), AdNetworks.end());

class AdStart : public AdTest {
protected:
    // Keeps the order of AdNetworks, so that the result can be compared with the first part of
    // that list. A network without a handler is left out like a disabled one.
    static std::vector<AdService> EnabledNetworks() {
        std::vector<AdService> enabled;
        for (const AdService network : AdNetworks) {
            const PelmorAdServiceHandler* handler = Ads().GetServiceHandler(network);
            if (handler && handler->IsEnabled()) enabled.push_back(network);
        }
        return enabled;
    }
};

using AdRouting = AdTest;
using AdReply = AdTest;
using AdInitRecords = AdTest;

class AdChoice : public AdTest {
protected:
    // At 8000 draws the standard deviation of a share is at most sqrt(0.25 / 8000), about 0.0056,
    // so a tolerance of 0.02 is more than three deviations wide. Fewer draws would need a wider
    // tolerance.
    static constexpr int Draws = 8000;

    void StartWith(std::string_view networks, const AdConsent& consent = {}, int maxAdsInCycle = 10) {
        // Doubled braces are literal ones to fmt. The result is a single cycle without a type or a
        // device restriction, with the given networks inside ASI.
        Configure(fmt::format(R"({{"cycleInfos": [{{"MAIC": {}, "ASI": {{{}}}}}]}})", maxAdsInCycle, networks));
        StartNetworks(consent);
        // Seeded after the start, so that random numbers used during it can't shift the sequence
        // the test draws from.
        SharedRandom::Seed(7);
    }

    /// The chosen network, or Unknown when there is no ad.
    static AdService Query() {
        return Ads().IsAdAvailable(Video, VideoSpace) ? Ads().GetServiceForAdSpace(Video, VideoSpace) : Unknown;
    }
};

}  // namespace

TEST_F(AdStart, TakesOneNetworkEveryHalfSecond) {
    Serve(AllNetworks);
    BeginStart();
    // The checks fall at 0.75, 1.25, 1.75 seconds and so on. The first must find no network
    // enabled, and each later one exactly one more than before.
    RunSeconds(0.75f);
    EXPECT_EQ(Ads().Object().Children().size(), 5u);
    for (size_t started = 0; started <= AdNetworks.size(); ++started) {
        EXPECT_EQ(EnabledNetworks(), std::vector(AllNetworks.begin(), AllNetworks.begin() + started));
        RunSeconds(0.5f);
    }
    // With five networks the loop ends at 3.75 seconds. The start must still be running at 4.35
    // seconds and be over at 4.7, so it outlasts the enabling of the last network.
    RunSeconds(0.6f);
    EXPECT_FALSE(Ads().Initialized());
    RunSeconds(0.35f);
    EXPECT_TRUE(Ads().Initialized());
    EXPECT_EQ(Hardware.Log.Errors(), Lines());
}

TEST_F(AdStart, WaitsWhileTheDeviceIsOffline) {
    Serve(AllNetworks);
    Hardware.Facts.Reachability = NetworkReachability::NotReachable;
    BeginStart();
    // More than twice the time that a full start takes online, so a start that is merely slow
    // can't pass for one that waits.
    RunSeconds(10);
    EXPECT_FALSE(Ads().Initialized());
    EXPECT_TRUE(EnabledNetworks().empty());

    Hardware.Facts.Reachability = NetworkReachability::ReachableViaCarrierDataNetwork;
    RunSeconds(5);
    EXPECT_TRUE(Ads().Initialized());
    EXPECT_EQ(EnabledNetworks(), AllNetworks);
}

TEST_F(AdStart, PassesOverNetworksThatCannotStart) {
    // Facebook drops out when consent is missing or compliance is required. The age restriction
    // takes out KestanAds and AdMob as well.
    const std::tuple<AdConsent, std::vector<AdService>> cases[] = {
        {{.HasConsent = false}, {Chartboost, KestanAds, AdMob, AppLovin}},
        {{.RequirePrivacyCompliantNetworks = true}, {Chartboost, KestanAds, AdMob, AppLovin}},
        {{.RequirePrivacyCompliantNetworks = true, .IsAgeRestricted = true}, {Chartboost, AppLovin}},
    };
    for (const auto& [consent, expected] : cases) {
        Restart();
        Serve(AllNetworks);
        StartNetworks(consent);
        EXPECT_EQ(EnabledNetworks(), expected);
    }

    Restart();
    Serve(AllNetworks);
    // Two different failures, one in the network's start and one in finding its Java class.
    // Neither may keep the remaining three from starting.
    AdStandIns::SetFault(Facebook, Fault::RefusesToStart);
    JavaRuntime::Current().RemoveClass("com.pelmor.ad.PASH_AppLovin");
    StartNetworks();
    EXPECT_EQ(EnabledNetworks(), std::vector({Chartboost, KestanAds, AdMob}));
    EXPECT_TRUE(Logged("AppLovin (Android): Initialize_Internal failed to retrieve android class"));
}

TEST_F(AdStart, CompletesEarlyWhenNothingCanStart) {
    const auto expectNoAds = [&](std::string_view reason) {
        BeginStart();
        // A start with all networks is still enabling them at this point, so being initialized
        // after 2.7 seconds shows that the start was cut short.
        RunSeconds(2.7f);
        EXPECT_TRUE(Ads().Initialized()) << reason;
        EXPECT_TRUE(EnabledNetworks().empty()) << reason;
        EXPECT_FALSE(Ads().IsAdAvailable(Video, VideoSpace)) << reason;
        Restart();
    };
    expectNoAds("no configuration");

    Serve(AllNetworks);
    Hardware.Facts.MemoryMegabytes = 256;
    expectNoAds("too little memory");

    Serve(AllNetworks);
    // Memory is raised again so that the configuration is the only reason left for having no ads.
    Hardware.Facts.MemoryMegabytes = 4096;
    WriteContent("resources/PelmorAdInit.txt", R"({"AdSpaceNames": ["RewardedVideo"], "Android": {
        "Chartboost": {"Service": "Chartboost", "InitializationInfo": {"APPId": "a", "APPSignature": ""}},
        "KestanAds": {"Service": "KestanAds"}, "AdMob": {"Service": "AdMob"}, "AppLovin": {"Service": "AppLovin"},
        "Facebook": {}}})");
    expectNoAds("missing keys");
}

TEST_F(AdStart, ADestroyedNetworkGetsANewHandler) {
    Serve({AdMob});
    StartNetworks();
    // A Ref turns empty when its handler is destroyed, which is how the test sees that the old one
    // is gone.
    const Ref<PelmorAdServiceHandler> first = Ads().GetServiceHandler(AdMob);
    Ads().RemoveAdService(AdMob, true, "");
    // Created before a frame has run since the removal, so the old handler's destruction must not
    // take the new one's place in the manager with it.
    PelmorAdServiceHandler* second = PelmorAdServiceInit::CreatePelmorAdService(AdMob);
    RunFrames();
    EXPECT_FALSE(first);
    ASSERT_EQ(Ads().GetServiceHandler(AdMob), second);
    EXPECT_FALSE(second->IsEnabled());
    EXPECT_EQ(Hardware.Log.Errors(), Lines());
}

TEST_F(AdRouting, CardFetchesWaitForTheEndOfTheStart) {
    Serve({Chartboost});
    AdStandIns::SetFault(Chartboost, Fault::HasNoAd);
    for (int i = 0; i < 3; ++i) Ads().FetchAd(Card, "Banner");
    BeginStart();
    // Events from the first four seconds are thrown away. The fifth second must then bring exactly
    // one report, although three fetches were made before the start.
    RunSeconds(4);
    TakeEvents();
    RunSeconds(1);
    EXPECT_EQ(TakeEvents(), Lines({"not-received Chartboost Card Banner"}));
}

TEST_F(AdRouting, ADisplayThatCannotBeMadeSaysWhy) {
    const auto expectFailure = [&](std::string_view service, std::string_view error) {
        Ads().DisplayAd(Card, CardSpace);
        EXPECT_EQ(TakeEvents(), Lines({fmt::format("failed {} Card Interstitial {}", service, error)}));
    };
    Serve({Facebook});
    expectFailure("Unknown", "NotInitialized");
    StartNetworks();
    expectFailure("AppLovin", "ServiceDisabled");

    // This query settles which network serves the space: the display before it went to the
    // disabled AppLovin, those after it go to Facebook. The choice even outlasts Facebook's
    // removal, until ResetTrackingInfo clears it.
    ASSERT_TRUE(Ads().IsAdAvailable(Card, CardSpace));
    AdStandIns::SetFault(Facebook, Fault::RefusesToShow);
    expectFailure("Facebook", "ProviderInternal");
    // The failed show has used up the ad, so the same call now fails for want of one, although the
    // fault is still set.
    expectFailure("Facebook", "AdNotAvailable");
    Ads().RemoveAdService(Facebook, false, "");
    expectFailure("Facebook", "ServiceDisabled");

    Ads().ResetTrackingInfo(Card, CardSpace, true);
    ASSERT_FALSE(Ads().IsAdAvailable(Card, CardSpace));
    expectFailure("Unknown", "ServiceNotFound");
    // Nothing else has changed since the last failure, so the lost connection is reported ahead of
    // the missing network.
    Hardware.Facts.Reachability = NetworkReachability::NotReachable;
    expectFailure("Unknown", "NoConnection");
}

TEST_F(AdReply, BecomesAnEventUnderTheGamesNameAndInheritsNothing) {
    Serve({AppLovin});
    StartNetworks();
    // A known ad id is turned back into the game's name, as placeholder-video becomes
    // RewardedVideo, while an unknown one passes through. The dismissed and failed replies come in
    // pairs, first with the optional key and then without it, to show that no value is carried
    // over from the reply before. Banner counts as Card, and the number 7 is read as text.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Callback_AdDismissed", R"("T": "Video", "P": "placeholder-video", "C": "TRUE")",
         "dismissed AppLovin Video RewardedVideo true"},
        {"Callback_AdDismissed", R"("T": "Video", "P": "other")", "dismissed AppLovin Video other false"},
        {"Callback_AdFailed", R"("T": "Card", "P": "a", "E": "NoFill")", "failed AppLovin Card a NoFill"},
        {"Callback_AdFailed", R"("T": "Card", "P": "a")", "failed AppLovin Card a "},
        {"Callback_AdClicked", R"("T": "Banner", "P": 7)", "clicked AppLovin Card 7"},
        {"Callback_AdWillLeaveApplication", R"("T": "Video", "P": "a")", "leaving AppLovin Video a"},
    };
    for (const auto& [operation, keys, event] : cases) {
        Reply(operation, fmt::format(R"({{"N": "AppLovin", {}}})", keys));
        EXPECT_EQ(TakeEvents(), Lines({event}));
    }
}

TEST_F(AdReply, IsRejectedWhenItIsIncomplete) {
    // Covers texts that aren't a JSON object, names that no network bears, a network given as a
    // number, and replies lacking the network, the type or the ad id.
    for (const std::string text :
         {"", "[1]", "{", R"({"T": "Card", "P": "a"})", R"({"N": "Unknown", "T": "Card", "P": "a"})",
          R"({"N": "AdServiceCount", "T": "Card", "P": "a"})", R"({"N": 3, "T": "Card", "P": "a"})",
          R"({"N": "AppLovin", "P": "a"})", R"({"N": "AppLovin", "T": "Card"})"}) {
        Reply("Callback_AdDismissed", text);
        EXPECT_TRUE(Logged("Callback_AdDismissed: Failed to parse '" + text + "'")) << text;
    }
    EXPECT_EQ(TakeEvents(), Lines());
    Reply("Callback_ServiceInitializeCompleted", R"({"N": "AppLovin"})");
    EXPECT_TRUE(Logged("ServiceInitializeCompleted: Failed to parse"));
}

TEST_F(AdChoice, FollowsTheWeights) {
    struct Case {
        const char* Networks;
        std::map<AdService, double> Shares;
        AdConsent Consent;
    };
    // Weights 1, 6, 0 and 3 add up to 10 and give shares of 0.1, 0.6, none and 0.3; when all
    // weights are zero the shares are equal. In the last case Facebook keeps its weight without
    // consent, so its 30 parts in 40 end in no ad and don't pass to AdMob.
    const Case cases[] = {
        {R"("Chartboost": {"S": "Chartboost", "SW_V": 1}, "AdMob": {"S": "AdMob", "SW_V": 6},
            "AppLovin": {"S": "AppLovin", "SW_V": 0}, "Facebook": {"S": "Facebook", "SW_V": 3})",
         {{Chartboost, 0.1}, {AdMob, 0.6}, {Facebook, 0.3}}},
        {R"("KestanAds": {"S": "KestanAds", "SW_V": 0}, "AdMob": {"S": "AdMob", "SW_V": 0})",
         {{KestanAds, 0.5}, {AdMob, 0.5}}},
        // The sum is beyond 32 bits.
        {R"("KestanAds": {"S": "KestanAds", "SW_V": 2000000000}, "AdMob": {"S": "AdMob", "SW_V": 2000000000},
            "AppLovin": {"S": "AppLovin", "SW_V": 1000000000})",
         {{KestanAds, 0.4}, {AdMob, 0.4}, {AppLovin, 0.2}}},
        {R"("AdMob": {"S": "AdMob", "SW_V": 10}, "Facebook": {"S": "Facebook", "SW_V": 30})",
         {{AdMob, 0.25}, {Unknown, 0.75}},
         {.HasConsent = false}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.Networks);
        Restart();
        StartWith(entry.Networks);
        // Applied after the start, because Facebook would not have started without consent and the
        // last case needs it in the draw.
        Ads().ReapplyConsentSettings(entry.Consent);
        std::map<AdService, double> shares;
        for (int i = 0; i < Draws; ++i) shares[Query()] += 1.0 / Draws;
        // Counted before the loop below, since shares[network] adds an entry for a network that
        // was never drawn.
        EXPECT_EQ(shares.size(), entry.Shares.size());
        for (const auto& [network, share] : entry.Shares) EXPECT_NEAR(shares[network], share, 0.02) << NameOf(network);
    }
}

TEST_F(AdChoice, LeavesOutANetworkWithoutAnAdUntilAnAdIsClosed) {
    // At a million to one, an answer of AdMob means in practice that KestanAds was left out of the
    // draw.
    StartWith(R"("KestanAds": {"S": "KestanAds", "SW_V": 1000000}, "AdMob": {"S": "AdMob", "SW_V": 1})");
    AdStandIns::SetFault(KestanAds, Fault::HasNoAd);
    EXPECT_EQ(Query(), AdMob);
    AdStandIns::SetFault(KestanAds, Fault::None);
    // KestanAds has an ad again, but it stays left out until the dismissal below.
    EXPECT_EQ(Query(), AdMob);
    Ads().AdDismissed(AdMob, Video, VideoSpace, true);
    EXPECT_EQ(Query(), KestanAds);
}

TEST_F(AdChoice, KeepsToANetworksLimitInEachCycle) {
    // A cycle holds four ads. KestanAds reaches its limit with two, AdMob with one, and the fourth
    // goes to KestanAds by weight. The fifth ad opens a new cycle with fresh counts, so the
    // pattern begins again.
    StartWith(R"("KestanAds": {"S": "KestanAds", "SW_V": 1000000, "MTIC_V": 2},
                 "AdMob": {"S": "AdMob", "SW_V": 1, "MTIC_V": 1})",
              {}, 4);
    // The fourth ad finds both at their limits, and goes by the weights again.
    for (const AdService expected : {KestanAds, KestanAds, AdMob, KestanAds, KestanAds, KestanAds, AdMob}) {
        ASSERT_EQ(Query(), expected);
        // The dismissal is what moves the counts on; no ad has to be displayed for it.
        Ads().AdDismissed(expected, Video, VideoSpace, true);
    }
}

TEST_F(AdChoice, MergesOnlyTheCyclesThatFitTheDevice) {
    Configure(R"({"cycleInfos": [
        {"AT": "Card", "MAIC": 3, "ASI": {"AdMob": {"S": "AdMob", "SW_C": 5, "SW_V": 6}, "Facebook": {"SW_C": 2}}},
        {"AT": "Video", "MAIC": 4, "ASI": {"AdMob": {"S": "AdMob", "SW_C": 50, "SW_V": 60}}},
        {"AT": "Video", "MAIC": 9, "SR": {"AV": "2.0:3.0"}, "ASI": {"AdMob": {"S": "AdMob", "SW_V": 600}}}, 7]})");
    // The first two cycles each supply only the values of their own type, so AdMob's card weight
    // is 5 and its video weight 60. The third is kept out by its AV range, and the 7 is skipped
    // because it isn't an object.
    EXPECT_EQ(Ads().GetMaxAdsInCycle(Card), 3);
    EXPECT_EQ(Ads().GetMaxAdsInCycle(Video), 4);
    EXPECT_EQ(Ads().GetAdServiceInfoForService(AdMob)->ServiceWeight_Card, 5);
    EXPECT_EQ(Ads().GetAdServiceInfoForService(AdMob)->GetServiceWeight(Video), 60);
    // An entry is filed under its S value and not under its key: the one keyed Facebook has no S
    // and counts as AppLovin's.
    EXPECT_EQ(Ads().GetAdServiceInfoForService(AppLovin)->ServiceWeight_Card, 2);
    EXPECT_EQ(Ads().GetAdServiceInfoForService(Facebook)->ServiceWeight_Card, -1);
}

TEST_F(AdChoice, ReadsCyclesLeniently) {
    // Values of the wrong type fall back to defaults, as "many" gives 10 and a 0 for AMCTBE_C
    // gives true. Usable ones are converted: 2.5 is cut to 2 and "4" becomes 4. SW_V wins over the
    // longer ServiceWeight, and 3000000000 doesn't fit an int, so SW_C stays at -1.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"AT": 1, "MAIC": "many", "SR": {"D": [null]}, "LR": 4, "ASI": []})", R"({"AT":"Video","MAIC":10})"},
        {R"({"AT": "Card", "MAIC": 3, "ASI": {"Unknown": {}, "AdServiceCount": {}, "Other": {}, "AdMob": 4}})",
         R"({"AT":"Card","MAIC":3})"},
        {R"({"ASI": {"AdMob": {"SW_V": 2.5, "Service": "AdMob", "ServiceWeight": 9, "MaxTimesInCycle": "4",
                               "AMCTBE_V": false, "AMCTBE_C": 0, "MTIC_C": true, "SW_C": 3000000000}}})",
         R"({"AT":"Video","MAIC":10,"ASI":{"AdMob":{"S":"AdMob","AMCTBE_V":false,"MTIC_V":4,"SW_V":2,)"
         R"("AMCTBE_C":true,"MTIC_C":-1,"SW_C":-1}}})"},
    };
    for (const auto& [json, expected] : cases) EXPECT_EQ(ToJSONString(PelmorAdCycleInfo(json)), expected);

    // Service names are matched with regard to case.
    EXPECT_EQ(AdServiceInfo(R"({"S": "admob"})").Service, Unknown);
    EXPECT_TRUE(Logged("Invalid service string admob"));
}

TEST_F(AdInitRecords, SurviveWritingAndReading) {
    AdServiceInitInfo info(*dictionaryFromJson(R"({"AdSpaceNames": ["A"], "iOS": 1, "Android": {"Facebook": {},
        "AdMob": {"Service": "AdMob", "PrefetchCard": true, "InitializationInfo": {"AppID": 12}}}})"));
    // The second argument says whether a missing record is to be created. With false, iOS has
    // none, as its value 1 is not an object; with true, Kindle gets one that must survive the
    // copy.
    EXPECT_FALSE(info.GetInitInfoForPlatform(AdServicePlatform::iOS, false));
    info.GetInitInfoForPlatform(AdServicePlatform::Kindle, true);

    AdServiceInitInfo copy(info.ToDict());
    const AdPlatformInitializationInfo& android = copy.PlatformInfo.at(AdServicePlatform::Android);
    EXPECT_EQ(copy.AdSpaceNames, Lines({"A"}));
    EXPECT_FALSE(android.EntryOf(AppLovin));
    EXPECT_TRUE(android.EntryOf(AdMob)->PrefetchCard);
    EXPECT_FALSE(android.EntryOf(AdMob)->PrefetchVideo);
    EXPECT_EQ(android.EntryOf(AdMob)->ValueOf("AppID"), "12");
    EXPECT_EQ(copy.PlatformInfo.at(AdServicePlatform::Kindle).EntryOf(Chartboost)->InitializationInfo,
              StringMap({{"APPId", ""}, {"APPSignature", ""}}));
}

TEST_F(AdInitRecords, KeepSecretsOutOfTheirDescription) {
    const std::string text = AdServiceInitInfo().Dump();
    // The app id is shown as it stands while the SDK key is masked. Searching for the bare key and
    // signature also catches them under another label.
    EXPECT_NE(text.find("\t\t\t\t\tAPPId:placeholder-app-id\n"), text.npos) << text;
    EXPECT_NE(text.find("SDKKey:***"), text.npos);
    EXPECT_EQ(text.find("placeholder-key"), text.npos);
    EXPECT_EQ(text.find("placeholder-signature"), text.npos);
}
