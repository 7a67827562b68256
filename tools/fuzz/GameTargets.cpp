// The targets that boot the whole program on the input, and play.

#include "ads/sdk/AdReplies.h"
#include "engine/java/JavaRuntime.h"
#include "foundation/json/JSONText.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/FuzzedGame.h"
#include "game/sim/GameSimMode.h"
#include "harness/Checks.h"
#include "harness/Tool.h"

using namespace Pelmor::Utilities;

namespace {

constexpr std::string_view SoakConfigurations = "tools/soak/configs";

FuzzTarget::Inputs SaveSeeds() { return ReadSeeds("tools/fuzz/seeds/saves.json"); }

/// Each of the three files takes its own keys from the text, and no text may keep the player from playing.
void PlayWithSaves(std::string_view text) {
    FuzzedGame run;
    run.SetSaveFiles(text);
    Require(run.Boot(), "the program refuses to start");
    for (const char* button : {"Settings", "Sound", "Quality", "Back"}) run.Press(button);
    run.Play();
    RequireFiniteWorld(run.Game().Sim());
    Require(!run.Game().Sim().Boats().empty(), "no boat comes");
    run.Crash();
}

/// With every key written out, so that there is a value of each to change.
FuzzTarget::Inputs LevelSettingsSeeds() {
    FuzzTarget::Inputs seeds = ReadSeeds("content/resources/Levels");
    seeds.push_back(ReadSeeds(FuzzedGame::LevelSettingsSeed).front());
    for (std::string& seed : seeds) seed = GameStateSim::Serialize(GameStateSim::Deserialize(seed));
    return seeds;
}

void PlayWithLevelSettings(std::string_view text) {
    FuzzedGame run;
    run.SetLevelSettings(text);
    if (!run.Boot()) return;
    run.Play();
    RequireFiniteWorld(run.Game().Sim());
}

FuzzTarget::Inputs SceneSeeds() {
    return {ReadSeeds(FuzzedGame::SceneSeed).front(), ReadSeeds("content/scenes/Harbours/CorsairCoast.json").front()};
}

void PlayInScene(std::string_view text) {
    FuzzedGame run;
    run.SetScene(text);
    if (run.Boot()) run.Play();
}

/// The soak's configurations, each laid over a reply that gives every key its shipped value.
FuzzTarget::Inputs ConfigurationSeeds() {
    const JSONObject defaults = *dictionaryFromJson(ReadSeeds("content/streaming/RemoteConfig/defaults.json").front());
    FuzzTarget::Inputs seeds = ReadSeeds(SoakConfigurations);
    seeds.push_back(ReadSeeds("tools/fuzz/seeds/configuration.json").front());
    for (std::string& seed : seeds) {
        JSONObject reply = *dictionaryFromJson(seed);
        for (const auto& [key, record] : defaults) reply.TryAdd(key, record.As<JSONObject>()->Find("V")->ToString());
        seed = toJson(reply);
    }
    return seeds;
}

/// Goes through every screen that takes configuration, and asks for every placement.
void PlayWithConfiguration(std::string_view text) {
    FuzzedGame run;
    run.SetConfiguration(text);
    Require(run.Boot(), "the program refuses to start");
    run.WaitForAds();
    run.Play();
    Require(run.Game().Screen() == "GameSim" || run.Game().Sim().IsGameOver(), "no game starts");
    for (const char* button : {"Pause", "AdClose", "Resume", "AdClose"}) run.Press(button);
    run.Crash();
    for (const char* button : {"AdClose", "Right", "AdClose", "DialogCenter", "AdClose", "Center", "AdClose"}) {
        run.Press(button);
    }
}

FuzzTarget::Inputs AdRepliesSeeds() { return ReadSeeds("tools/fuzz/seeds/ad-replies.json"); }

/// The input lists buttons to press and, as [operation, text], replies that come between them.
void PlayWithAdReplies(std::string_view text) {
    const JSONValue steps = ReadJSONOrNull(text);
    if (!steps.As<JSONList>()) return;
    FuzzedGame run;
    run.SetConfiguration(ReadSeeds(fmt::format("{}/interstitials.json", SoakConfigurations)).front());
    Require(run.Boot(), "the program refuses to start");
    run.WaitForAds();
    for (const JSONValue& step : *steps.As<JSONList>()) {
        if (const JSONList* reply = step.As<JSONList>(); reply && reply->size() == 2) {
            JavaRuntime::Current().SendMessage(std::string(Pelmor::Ad::AdReplies::ReceiverName),
                                               reply->front().ToString(), reply->back().ToString());
        }
        run.Press(step.ToString());
    }
}

}  // namespace

const FuzzTarget SavesTarget{"saves", SaveSeeds, PlayWithSaves};
const FuzzTarget LevelSettingsTarget{"level-settings", LevelSettingsSeeds, PlayWithLevelSettings};
const FuzzTarget SceneTarget{"scene", SceneSeeds, PlayInScene};
const FuzzTarget ConfigurationTarget{"configuration", ConfigurationSeeds, PlayWithConfiguration};
const FuzzTarget AdRepliesTarget{"ad-replies", AdRepliesSeeds, PlayWithAdReplies};
