/*
 * Checks when an ad placement may be shown and what is reported once it ends. Single conditions
 * are built straight from JSON, while placements go through one shared manager, with AppLovin as
 * the only network configured. The fixture loads the configuration, starts the network and turns
 * each finished placement into a line of text. A test then asks for placements by key, moves the
 * clock or sets a fault, and compares those lines, the log and the manager's events.
 */
#include <fmt/core.h>

#include "ads/AdTest.h"
#include "ads/placements/AdPlacementConditionFactory.h"
#include "ads/placements/AdPlacementManager.h"
#include "ads/placements/TimeSinceAdPlacementCondition.h"

using enum AdService;
using enum AdType;
using Pelmor::Utilities::dictionaryFromJson;
using Pelmor::Utilities::toJson;

namespace {

// Each condition is a string that holds JSON of its own, hence the escaped quotes.
// OverridesReachWhatIsLoaded expects its keys in the order used here.
constexpr std::string_view Config = R"({
    "GC": {"Rest": "{\"T\": \"TimeSince\", \"STR\": 30}", "Gap": "{\"T\": \"TimeSinceLastAd\", \"STR\": 0}"},
    "P": {"Video": {"N": "Video", "T": "Video", "AS": "RewardedVideo"},
          "Card": {"N": "Card", "AS": "Interstitial"},
          "Sometimes": {"N": "Sometimes", "AS": "Interstitial", "C": {"Count": "{\"T\": \"Counter\", \"RV\": 1}"}},
          "Off": {"N": "Off", "AS": "Interstitial", "E": false},
          "Nameless": {"AS": "Interstitial"}}})";

using AdConditions = AdTest;

class AdPlacements : public AdTest {
protected:
    AdPlacements() {
        Serve({AppLovin});
        Placements().Initialize(Config);
        StartNetworks();
        Placements().OnAdPlacementFinishedEvent.Add([this](std::string_view name, bool failed, bool completed) {
            Ends.push_back(fmt::format("{}: {} {}", name, failed ? "failed" : "closed", completed));
        });
    }

    static AdPlacementManager& Placements() { return AdPlacementManager::Instance(); }

    /// Closes the ad, when there is one.
    bool Shows(std::string_view key) {
        if (!Placements().ShowPlacement(key)) return false;
        CloseAd();
        // Two frames pass after the close, so a test can ask for the next placement right away.
        RunFrames(2);
        return true;
    }

    static void TriggerRest() {
        // The cast to a reference throws if Rest was loaded as another kind, so the test fails
        // here.
        dynamic_cast<GeneralTimeSinceAdPlacementCondition&>(*Placements().GetCondition("Rest")).Trigger();
    }

    Lines Ends;
};

}  // namespace

TEST_F(AdConditions, ACounterRefusesSoManyAfterEachPass) {
    // IsValid counts as it answers. With 2 it passes once, refuses twice and passes again; 0
    // refuses nothing, and 1.5, which is no whole number, acts the same. The smallest int passes
    // once and refuses the six requests after it.
    const std::pair<const char*, const char*> cases[] = {
        {"2", "+--+--+"}, {"0", "+++++++"}, {"-2147483648", "+------"}, {"1.5", "+++++++"}};
    for (const auto& [reset, expected] : cases) {
        const auto counter = AdPlacementConditionFactory::Create(fmt::format(R"({{"T": "Counter", "RV": {}}})", reset));
        std::string answers;
        for (int i = 0; i < 7; ++i) answers += counter->IsValid() ? '+' : '-';
        EXPECT_EQ(answers, expected) << reset;
    }
}

TEST_F(AdConditions, NeedAKind) {
    EXPECT_FALSE(AdPlacementConditionFactory::Create("[]"));
    EXPECT_EQ(Hardware.Log.Errors(), Lines());
    EXPECT_FALSE(AdPlacementConditionFactory::Create(R"({"RV": 2})"));
    EXPECT_TRUE(Logged("AdPlacementCondition config data has no type key"));
    EXPECT_EQ(AdPlacementConditionFactory::Create(R"({"T": 2})")->Config().ConditionType(),
              AdPlacementConditionType::TimeSince);
}

TEST_F(AdPlacements, ShowOneAtATimeAndFetchTheNextAd) {
    ASSERT_TRUE(Placements().ShowPlacement("Video"));
    EXPECT_FALSE(Placements().ShowPlacement("Card"));
    EXPECT_TRUE(Logged("Attempting to show AdPlacement Card while Video is already shown"));
    // A dismissal for another ad space must not end the open video, so only the log hears of it.
    Ads().AdDismissed(AppLovin, Card, CardSpace, true);
    EXPECT_TRUE(Logged("ad space name RewardedVideo doesn't match dismissed ad space name Interstitial"));
    EXPECT_EQ(Ends, Lines());

    // The first video runs to its end in this time and counts as completed, which frees the
    // manager. The second is closed early and does not count, while the closed card does.
    RunSeconds(5.2f);
    EXPECT_TRUE(Shows("Video"));
    EXPECT_TRUE(Shows("Card"));
    EXPECT_EQ(Ends, Lines({"Video: closed true", "Video: closed false", "Card: closed true"}));
}

TEST_F(AdPlacements, AreRefusedWithoutAnAdOrWhenUnknownOrOff) {
    EXPECT_FALSE(Shows("Off"));
    EXPECT_EQ(Hardware.Log.Errors(), Lines());
    EXPECT_FALSE(Shows("Other"));
    EXPECT_TRUE(Logged("Trying to show unknown AdPlacement Other"));

    AdStandIns::SetFault(AppLovin, Fault::HasNoAd);
    EXPECT_FALSE(Shows("Card"));
    EXPECT_TRUE(Logged("AdPlacement Card not shown because no ad available"));
    RunFrames();
    EXPECT_EQ(TakeEvents(), Lines({"not-received AppLovin Card Interstitial"}));
    EXPECT_EQ(Ends, Lines());
}

TEST_F(AdPlacements, GlobalConditionsComeFirstAndSpareVideos) {
    TriggerRest();
    Hardware.Clock.Now += std::chrono::seconds(29);
    // At 29 of its 30 seconds Rest refuses Sometimes, but not the video. The placement's own
    // counter is not asked then: had it passed here, it would refuse at 30 seconds, where a pass
    // is expected.
    EXPECT_FALSE(Shows("Sometimes"));
    EXPECT_TRUE(Shows("Video"));

    Hardware.Clock.Now += std::chrono::seconds(1);
    EXPECT_TRUE(Shows("Sometimes"));
    EXPECT_FALSE(Shows("Sometimes"));
    EXPECT_TRUE(Shows("Sometimes"));
}

TEST_F(AdPlacements, AClosedAdStartsTheWaitAndAFailedOneDoesNot) {
    // The override changes the wait to 180 seconds but not the kind: Gap still measures the time
    // since the last ad, though the text says Counter.
    Placements().OverrideGlobalCondition("Gap", R"({"T": "Counter", "STR": 180})");
    AdStandIns::SetFault(AppLovin, Fault::FailsBeforeOpening);
    // The call succeeds although the ad fails afterwards, and that failure starts no wait, so Card
    // can be shown again directly.
    ASSERT_TRUE(Placements().ShowPlacement("Card"));
    RunFrames(2);
    AdStandIns::SetFault(AppLovin, Fault::None);

    EXPECT_TRUE(Shows("Card"));
    Hardware.Clock.Now += std::chrono::seconds(179);
    EXPECT_FALSE(Shows("Card"));
    Hardware.Clock.Now += std::chrono::seconds(1);
    EXPECT_TRUE(Shows("Card"));
}

TEST_F(AdPlacements, AFailureInsideTheDisplayCallIsReportedAfterwards) {
    AdStandIns::SetFault(AppLovin, Fault::RefusesToShow);
    ASSERT_TRUE(Placements().ShowPlacement("Video"));
    // The network has already refused, yet the end is held back until frames run. The second
    // failure of the same ad is dropped without an error, which leaves one line.
    EXPECT_EQ(Ends, Lines());
    Ads().AdFailed(AppLovin, Video, VideoSpace, "Again");
    RunFrames(5);
    EXPECT_EQ(Ends, Lines({"Video: failed false"}));

    AdStandIns::SetFault(AppLovin, Fault::None);
    EXPECT_TRUE(Shows("Video"));
    EXPECT_EQ(Hardware.Log.Errors(), Lines());
}

TEST_F(AdPlacements, EndWhateverTheirName) {
    // An override without "E" switches the placement on again and leaves its name alone.
    Placements().OverridePlacement("Off", "{}");
    Placements().OverridePlacement("Video", R"({"N": "Card"})");
    for (const char* key : {"Off", "Nameless", "Video", "Card"}) EXPECT_TRUE(Shows(key)) << key;
    EXPECT_EQ(Ends, Lines({"Off: closed true", ": closed true", "Card: closed false", "Card: closed true"}));
    EXPECT_EQ(Hardware.Log.Errors(), Lines());
}

TEST_F(AdPlacements, OverridesReachWhatIsLoaded) {
    Lines keys;
    Placements().ApplyOverrides(
        [&](auto name) { keys.push_back(AdPlacementManager::GetGlobalConditionRemoteConfigKey(name)); },
        [&](auto key) { keys.push_back(AdPlacementManager::GetPlacementRemoteConfigKey(key)); },
        [&](auto key, auto name) {
            keys.push_back(AdPlacementManager::GetPlacementConditionRemoteConfigKey(key, name));
        });
    EXPECT_EQ(keys, Lines({"AP_GC_Rest", "AP_GC_Gap", "AP_P_Video", "AP_P_Card", "AP_P_Sometimes",
                           "AP_PC_Sometimes_Count", "AP_P_Off", "AP_P_Nameless"}));

    Placements().OverridePlacement("Card", R"({"E": false})");
    // Text that is no object is ignored. Read as an empty one, it would have switched Card on
    // again.
    Placements().OverridePlacement("Card", "true");
    Placements().OverridePlacementCondition("Sometimes", "Count", R"({"RV": 0})");
    EXPECT_FALSE(Shows("Card"));
    EXPECT_TRUE(Shows("Sometimes"));
    EXPECT_TRUE(Shows("Sometimes"));

    Placements().OverridePlacementCondition("Sometimes", "Other", "{}");
    EXPECT_TRUE(Logged("Placement Sometimes condition Other not found"));
}

TEST_F(AdPlacements, FaultyConfigurationCountsAsEmpty) {
    for (const char* json : {"", "[]", "{", R"({"GC": 1, "P": []})", R"({"P": {"Card": 1}})"}) {
        Placements().Initialize(json);
        EXPECT_FALSE(Shows("Card")) << json;
    }
    // Bad conditions and a bad type are passed over, and the placement that holds them stays
    // usable.
    Placements().Initialize(R"({"GC": {"A": "x", "B": null}, "P": {"Card": {"T": 1, "AS": "Interstitial", "C": 2}}})");
    EXPECT_TRUE(Shows("Card"));
}

TEST_F(AdPlacements, ConfigurationAndStateSurviveWritingAndReading) {
    AdPlacementConditions conditions;
    AdPlacementManager::Placements placements;
    AdPlacementManager::DeserializeConfig(*dictionaryFromJson(Config), conditions, placements);
    const std::string written = toJson(AdPlacementManager::SerializeConfig(conditions, placements));

    ASSERT_TRUE(Shows("Sometimes"));
    const JSONObject saved = Placements().SerializeSaveData();
    Placements().Initialize(written);
    // The state goes in after Initialize, into the conditions which that call creates. The counter
    // had passed once before it was saved, so it refuses once and then passes.
    Placements().DeserializeSaveData(saved);
    EXPECT_EQ(toJson(Placements().SerializeSaveData()), toJson(saved));
    EXPECT_FALSE(Shows("Sometimes"));
    EXPECT_TRUE(Shows("Sometimes"));
    EXPECT_FALSE(Shows("Off"));

    TriggerRest();
    EXPECT_FALSE(Shows("Card"));
    EXPECT_TRUE(Shows("Video"));
}
