/*
 * Takes the remote configuration through its life against a scripted Java service: defaults are
 * read from a file and sent to the service, a fetched reply comes back as a message, and its
 * values count once Activate is called. The fixture writes the defaults before a test starts;
 * Initialize then sets up the service's answer, and Reply plays its message. Reports collects the
 * outcome of the steps in order, and Values shows the four settings as one text.
 */
#include "engine/java/JavaRuntime.h"
#include "platform/FirebaseBridge.h"
#include "platform/config/RemoteConfig.h"
#include "support/EngineTest.h"
#include "support/JavaCalls.h"

using namespace Pelmor::RemoteConfig;

namespace {

using Texts = std::vector<std::string>;

constexpr std::string_view DefaultsPath = "streaming/RemoteConfig/defaults.json";
// VT names the type and V the value; without VT the value is a text, as Text shows.
constexpr std::string_view Defaults = R"({"Text": {"V": "calm"}, "Count": {"VT": "Int", "V": 3},
                                          "Speed": {"VT": "Float", "V": 1.5}, "On": {"VT": "Bool", "V": true}})";

class RemoteConfiguration : public EngineTest {
protected:
    RemoteConfiguration() { WriteContent(std::string(DefaultsPath), Defaults); }

    static RemoteConfig& Config() { return RemoteConfig::GetInstance(); }

    void Initialize(bool serviceAccepts = true) {
        JavaRuntime::Current()
            .DefineClass(std::string(FirebaseBridge::ClassName))
            .Define("InitRemoteConfig", [=, this](bool, const std::string& defaults) {
                DefaultsSent = defaults;
                return serviceAccepts;
            });
        const auto note = [this](std::string step) {
            return [this, step](bool success, RemoteConfig&) { Reports.push_back(step + (success ? "" : " failed")); };
        };
        Config().Initialize(note("initialize"), note("fetch"), note("activate"), false);
        RunFrames(2);
    }

    void Reply(const std::string& text) {
        JavaRuntime::Current().SendMessage("RemoteConfig", "Callback_GetActivatedFetchedConfigData", text);
        RunFrames();
    }

    static std::string Values() {
        return testing::PrintToString(std::tuple(Config().GetStringValue("Text"), Config().GetIntValue("Count"),
                                                 Config().GetFloatValue("Speed"), Config().GetBoolValue("On")));
    }

    Texts Reports;
    std::string DefaultsSent;
    JavaCalls Service{std::string(FirebaseBridge::ClassName), {"FetchRemoteConfigData"}};
};

TEST_F(RemoteConfiguration, FetchedValuesCountFromTheirActivation) {
    Initialize();
    std::erase_if(DefaultsSent, [](char c) { return c == ' ' || c == '\n'; });
    // Whatever their type, the defaults go out as texts, and true becomes True.
    EXPECT_EQ(DefaultsSent, R"({"Text":"calm","Count":"3","Speed":"1.5","On":"True"})");

    Config().FetchAsync();
    Reply(R"({"Text": "storm", "Count": "-7", "Speed": "2e1", "On": "0", "Unknown": "x"})");
    EXPECT_EQ(Values(), R"(("calm", 3, 1.5, true))");
    Config().Activate();
    EXPECT_EQ(Values(), R"(("storm", -7, 20, false))");
    EXPECT_EQ(Config().GetStringValue("Unknown"), "");

    // The reply was used up by the first activation, so a second one without a new fetch fails.
    Config().Activate();
    EXPECT_EQ(Reports, (Texts{"initialize", "fetch", "activate", "activate failed"}));
}

TEST_F(RemoteConfiguration, AValueThatDoesNotFitKeepsItsDefault) {
    Initialize();
    // A reply has to give its values as texts, so bare numbers and booleans are refused. In the
    // second reply 2147483648 is one more than an int holds, and the comma and the capitals do not
    // parse. Text turns empty in both cases without adding to the three errors.
    for (const char* reply : {R"({"Count": 4, "Speed": 2.5, "On": false, "Text": 1})",
                              R"({"Count": "2147483648", "Speed": "2,5", "On": "FALSE", "Text": null})"}) {
        Hardware.Log.Lines.clear();
        Reply(reply);
        Config().Activate();
        EXPECT_EQ(Values(), R"(("", 3, 1.5, true))") << reply;
        EXPECT_EQ(Hardware.Log.Count("Unable to update config value"), 3) << reply;
    }
}

TEST_F(RemoteConfiguration, AFetchedValueIsShownCutShort) {
    Initialize();
    Hardware.Log.Lines.clear();
    Reply(R"({"Count": ")" + std::string(5000, '9') + "\"}");
    const std::string shown = std::string(100, '9') + "\u2026 (5000 characters in all)";
    EXPECT_EQ(Hardware.Log.Errors(),
              (Texts{"[RemoteConfig]-ERR -UpdateValue - Unable to parse to int! Source Value: " + shown,
                     "[RemoteConfig]-ERR -Callback_GetActivatedFetchedConfigData - Unable to update config value from "
                     "fetched data! Key: Count, Fetched Value: " +
                         shown}));
}

TEST_F(RemoteConfiguration, EveryFaultyReplyReportsAFailedFetch) {
    Initialize();
    // Apart from text that is no JSON, this covers JSON that is no object, and 9999 open brackets,
    // which would strain a parser that recurses for each level.
    for (const std::string& reply :
         Texts{"", R"({"Count": "4")", "[1]", "null", "7", "<html>", std::string(9999, '[')}) {
        Reports.clear();
        Reply(reply);
        EXPECT_EQ(Reports, Texts{"fetch failed"}) << reply;
    }
    EXPECT_EQ(Config().GetIntValue("Count"), 3);
}

TEST_F(RemoteConfiguration, OneFetchGoesOutPerCacheDuration) {
    Initialize();
    Config().FetchAsync();
    Config().FetchAsync();
    Reply("{}");
    Hardware.Clock.Now += std::chrono::hours(11);
    Config().FetchAsync();
    // 43200 seconds are 12 hours. The calls at 0 and 11 hours fall into the first fetch's span;
    // the one at 13 hours goes out again.
    EXPECT_EQ(Service.Take(), Texts{"FetchRemoteConfigData(43200)"});

    Hardware.Clock.Now += std::chrono::hours(2);
    Config().FetchAsync();
    EXPECT_EQ(Service.Take().size(), 1u);

    Initialize();
    EXPECT_TRUE(Logged("Already initialized!"));
    EXPECT_EQ(Reports, (Texts{"initialize", "fetch"}));
}

TEST_F(RemoteConfiguration, OfflineAFetchFailsLaterAndAnActivationSucceeds) {
    Initialize(false);
    Config().FetchAsync();
    Config().Activate();
    RunFrames();
    // The service's refusal does not fail the initialization. The activation reports before the
    // fetch that was requested first, because the fetch's failure is held back for a later frame.
    EXPECT_EQ(Reports, (Texts{"initialize", "activate", "fetch failed"}));
    EXPECT_EQ(Values(), R"(("calm", 3, 1.5, true))");
}

TEST_F(RemoteConfiguration, WithoutTheJavaClassItIsOffline) {
    JavaRuntime::Current().RemoveClass(FirebaseBridge::ClassName);
    // Called directly, since the fixture's Initialize would define the class again.
    Config().Initialize(nullptr, nullptr, nullptr, false);
    RunFrames(2);
    EXPECT_FALSE(Config().IsOnline());
    EXPECT_EQ(Config().GetIntValue("Count"), 3);
    EXPECT_TRUE(Logged("[RemoteConfig]-ERR -Firebase RemoteConfig (Android): Failed to retrieve android class"));
}

TEST_F(RemoteConfiguration, UnusableDefaultsFailTheInitialization) {
    for (const std::string_view text : {Defaults.substr(0, 30), std::string_view("[]"), std::string_view()}) {
        WriteContent(std::string(DefaultsPath), text);
        Initialize();
    }
    RemoveContent(std::string(DefaultsPath));
    Initialize();
    // Three bad texts and a missing file make four failures. None counts as an initialization, so
    // each attempt starts afresh, and the service is not called.
    EXPECT_EQ(Reports, Texts(4, "initialize failed"));
    EXPECT_EQ(DefaultsSent, "");
}

TEST_F(RemoteConfiguration, OnlyAKeyOfAnotherTypeIsAnError) {
    Initialize();
    Hardware.Log.Lines.clear();
    // An unknown key quietly gives 0, while a known key of another type gives an empty value and
    // the one logged error.
    EXPECT_EQ(Config().GetIntValue("Missing"), 0);
    EXPECT_EQ(Config().GetStringValue("Count"), "");
    EXPECT_EQ(Hardware.Log.Errors(), Texts{"[RemoteConfig]-ERR -PelmorFirebaseRemoteConfigValue: GetStringValue - "
                                           "Value Type mismatch! ValueType: Int"});
}

TEST_F(RemoteConfiguration, ARejectedValueIsNotActivated) {
    Initialize();
    Reply(R"({"Count": "-1", "Speed": "2"})");
    // The refused -1 is dropped from the fetched values, so Count keeps 3 on activation. Asking
    // for Speed as a bool also answers false, but leaves its 2 in place.
    EXPECT_FALSE(Config().ValidateFetchedIntValue("Count", [](int count) { return count >= 0; }));
    EXPECT_TRUE(Config().ValidateFetchedFloatValue("Speed", [](float speed) { return speed == 2; }));
    EXPECT_FALSE(Config().ValidateFetchedBoolValue("Speed", [](bool) { return true; }));
    Config().Activate();
    EXPECT_EQ(Values(), R"(("calm", 3, 2, true))");
}

TEST_F(RemoteConfiguration, RecordsReadBackAndFaultyOnesBecomeEmptyTexts) {
    RemoteConfig::Values values;
    RemoteConfig::LoadDefaultsFile(values);
    values = RemoteConfig::DeserializeConfigValues(RemoteConfig::SerializeConfigValues(values));
    EXPECT_EQ(values["Speed"].GetFloatValue(), 1.5f);
    EXPECT_EQ(values["Count"].GetIntValue(), 3);
    EXPECT_TRUE(values["On"].GetBoolValue());

    // The faults in turn: no record at all, a number as type, an unknown type and a known one in
    // the wrong case. All four keys stay, each as an empty text.
    values = RemoteConfig::DeserializeConfigValues(
        R"({"A": 1, "B": {"VT": 2, "V": 1}, "C": {"VT": "Integer", "V": 1}, "D": {"VT": "bool", "V": true}})");
    EXPECT_EQ(values.size(), 4u);
    for (const char* key : {"A", "B", "C", "D"}) EXPECT_EQ(values[key].GetStringValue(), "") << key;
    for (const char* type : {"2", "Integer", "bool"}) {
        EXPECT_TRUE(Logged(std::string("FromDict - Value Type Unknown! ValueType: ") + type)) << type;
    }
    EXPECT_TRUE(Logged("FromDict - No Dictionary provided!"));
}

}  // namespace
