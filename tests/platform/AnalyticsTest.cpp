#include "engine/java/JavaRuntime.h"
#include "host/Host.h"
#include "host/SystemStandIn.h"
#include "platform/FirebaseBridge.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/analytics/AndroidHelper.h"
#include "platform/analytics/PelmorFirebaseAnalytics.h"
#include "platform/analytics/TL_AnalyticsHelper.h"
#include "support/AnalyticsFile.h"
#include "support/EngineTest.h"
#include "support/JavaCalls.h"

using namespace Pelmor::Analytics;

namespace {

using Texts = std::vector<std::string>;

class Analytics : public EngineTest {
protected:
    Analytics() { InstallHost(); }

    static JavaObject& Bridge() { return JavaRuntime::Current().DefineClass(std::string(FirebaseBridge::ClassName)); }
    Texts Sent() const { return ReadAnalytics(Hardware.Facts.PersistentDataFolder); }
};

TEST_F(Analytics, KnownEventsAreSentWhileItIsInitializedAndReporting) {
    AnalyticsManager::LogEvent("TestEvent");
    ASSERT_TRUE(AnalyticsManager::Initialize());
    AnalyticsManager::LogEvent("NewInstall");
    AnalyticsManager::LogEvent("Unknown");
    AnalyticsManager::LogEvent("Settings", "Sound", "\"on\"\n");
    AnalyticsManager::SetEventReportingEnabled(false);
    AnalyticsManager::LogEvent("NewUpdate");
    AnalyticsManager::LogScreen("Pause", "PauseObject");
    AnalyticsManager::SetEventReportingEnabled(true);
    AnalyticsManager::LogEvent("Settings", "Volume", -7);
    AnalyticsManager::SetUserProperty("Tier", 2);
    EXPECT_EQ(Sent(), (Texts{"NewInstall", "Settings Sound=\"on\"\n", "Settings Volume#-7", "attribute Tier=2"}));
}

TEST_F(Analytics, AConfigurationOnlyEverNarrowsTheEvents) {
    AnalyticsManager::Initialize();
    for (const char* config : {R"({"events": ["LevelEnd")", "[]", R"({"events": "LevelEnd"})", "{}"}) {
        AnalyticsManager::ConfigureAnalytics(config);
        EXPECT_TRUE(AnalyticsManager::IsEventEnabled("LevelStart")) << config;
    }
    AnalyticsManager::ConfigureAnalytics(R"({"events": ["LevelEnd", null, 3]})");
    AnalyticsManager::ConfigureAnalytics(R"({"events": ["LevelEnd", "LevelStart"]})");
    AnalyticsManager::LogEvent("LevelStart");
    AnalyticsManager::LogEvent("LevelEnd");
    AnalyticsManager::ConfigureAnalytics(R"({"events": []})");
    AnalyticsManager::LogEvent("LevelEnd");
    AnalyticsManager::LogScreen("MainMenu", "MenuObject");
    EXPECT_EQ(Sent(), (Texts{"LevelEnd", "screen MainMenu"}));
}

TEST_F(Analytics, EachGameEventCarriesItsOwnAttributes) {
    using namespace TL_AnalyticsHelper;
    AnalyticsManager::Initialize();
    for (const char* name : {"InterstitialAdFetch", "InterstitialAdOpened", "InterstitialAdFailed"}) {
        LogInterstitialAd("CB", name, "Menu", "late");
    }
    Hardware.Facts.Reachability = NetworkReachability::NotReachable;
    for (const char* name : {"VideoAdAvailable", "VideoAdComplete", "VideoAdFailed"})
        LogVideoAd("AM", name, "Crash", "late");
    LogPlayerInfo(12, 3);
    LogGameEvent("LevelEnd", StringMap{{"CurrentLvl", "1"}, {"CargoDel", "9"}});
    LogGameEvent("SpeedUp", "FastFwding", "");
    EXPECT_EQ(
        Sent(),
        (Texts{"InterstitialAdFetch Location=Menu NetworkStatus=True",
               "InterstitialAdOpened Location=Menu NetworkStatus=True Network=CB",
               "InterstitialAdFailed Location=Menu NetworkStatus=True Network=CB Error=late",
               "VideoAdAvailable NetworkStatus=False", "VideoAdComplete NetworkStatus=False Network=AM Location=Crash",
               "VideoAdFailed NetworkStatus=False Network=AM Location=Crash Error=late",
               "PlayerInfo HighScore=12 GamesPlayed=3", "LevelEnd CurrentLvl=1 CargoDel=9", "SpeedUp FastFwding="}));
}

TEST_F(Analytics, AnEventHoldsTenOfEachAndAHundredCharacters) {
    Event event("TestEvent");
    for (int i = 0; i < 11; ++i) {
        event.UpdateAttribute("a" + std::to_string(i), "old");
        event.UpdateMetric("m" + std::to_string(i), i);
    }
    event.UpdateAttribute("a9", "new");
    event.UpdateMetric("m9", -1);
    EXPECT_EQ(event.ParamCount(), 20);
    EXPECT_EQ(event.AttribToArray().Values.back(), "new");
    EXPECT_EQ(event.MetricToArray().Values.back(), -1);

    const auto accents = [](size_t count) {
        std::string text;
        while (count--) text += "é";
        return text;
    };
    EXPECT_EQ(Event::GetValidAttributeValue("key", accents(101)), accents(97) + "...");
    EXPECT_EQ(Event::GetValidAttributeValue("key", TL_AnalyticsHelper::SanitizeEventAttributeLength(accents(150))),
              accents(100));
    EXPECT_EQ(Event::GetValidAttributeValue("key", std::nullopt), "");
    EXPECT_TRUE(Logged("Passed in value for key key is NULL!"));
}

TEST_F(Analytics, AServiceThatFailsToStartReportsNothing) {
    PelmorFirebaseAnalytics service;
    Bridge().Define("Init", [](const std::string&, bool) { return false; });
    EXPECT_FALSE(service.Initialize("user", true));
    EXPECT_EQ(service.GetStatus(), ServiceStatus::Supported | ServiceStatus::ReportingOn);

    Bridge().Define("Init", [](const std::string&, bool) -> bool { throw JavaError("no key"); });
    EXPECT_FALSE(service.Initialize("user", true));
    EXPECT_EQ(service.GetStatus(), ServiceStatus::Supported);
    EXPECT_TRUE(Logged("Initialize_Firebase failed: no key"));

    RestartEngine();
    EXPECT_FALSE(AnalyticsManager::Initialize());
    EXPECT_NO_THROW(service.LogEvent("TestEvent", "Key", 1));
    EXPECT_EQ(Hardware.Log.Count("[FIREBASE]-ERR -PelmorFirebaseAnalytics (Android): Failed to retrieve"), 2);
}

TEST_F(Analytics, TheServiceSendsNoMapsForNoParametersAndAtMostThirty) {
    PelmorFirebaseAnalytics service;
    service.Initialize("user", true);
    UserAttributes user;
    std::string expected = "Attributes";
    for (int i = 0; i < 29; ++i) {
        user._AttributeKeys.push_back(std::to_string(i));
        user._AttributeValues.emplace_back();
        expected += " " + std::to_string(i) + "=";
    }
    user._MetricKeys = {"kept", "cut"};
    user._MetricValues = {1, 2};
    service.LogDynamicAttributes(user);
    EXPECT_EQ(Sent(), Texts{expected + " kept#1"});

    JavaCalls calls(std::string(FirebaseBridge::ClassName), {"LogEvent"});
    service.LogEvent(Event("Bare"));
    EXPECT_EQ(calls.Take(), Texts{R"(LogEvent("Bare"))"});
}

TEST_F(Analytics, RecordsConvertToJavaMapsAndArrays) {
    const auto entries = [](const JavaHandle& map) { return std::any_cast<JavaMapEntries>(map->State); };
    const auto elements = [](const JavaHandle& array) { return std::any_cast<JavaArrayElements>(array->State); };
    UserAttributes user;
    user._AttributeKeys = {"a", "b"};
    user._AttributeValues = {"1", "2"};
    user._MetricKeys = {"m"};
    user._MetricValues = {7};

    EXPECT_EQ(entries(AndroidHelper::AttributesToHashMap_StringString(user, 1, true).Attribs),
              (JavaMapEntries{{"a", "1"}, {"m", "7"}}));
    EXPECT_EQ(entries(AndroidHelper::AttributesToHashMap_StringString(user, 1, false).Metrics),
              (JavaMapEntries{{"m", "7"}}));
    const AndroidHelper::JavaArrays arrays = AndroidHelper::UserAttribToArrarys(user);
    EXPECT_EQ(elements(arrays.AttribValues), (JavaArrayElements{"1", "2"}));
    EXPECT_EQ(FromJava<JavaHandle>(elements(arrays.MetricValues).at(0))->Call<int>("intValue"), 7);

    EXPECT_EQ(entries(AndroidHelper::DualArrayToHashMap(user._AttributeKeys, user._MetricValues, 5, 5)).size(), 1u);
    EXPECT_TRUE(Logged("mismatched arrays") && Logged("inLength is larger than arrays"));
}

}  // namespace
