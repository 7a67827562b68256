/*
 * Sets up the registry of shared objects and makes it reachable from everywhere. OnCreate
 * publishes the instance and collects the components that sit on the same object, and Initialize
 * later starts the services in a fixed order. The UI manager arrives separately through SetUIMgr,
 * so UIMgr is null until then.
 */
#include "app/GlobalData.h"

#include "ads/glue/TL_AdManager.h"
#include "app/MainController.h"
#include "app/QualityManager.h"
#include "app/assets/AssetManager.h"
#include "app/audio/AudioSystem.h"
#include "app/input/InputManager.h"
#include "engine/core/Console.h"
#include "engine/core/RunLocal.h"
#include "engine/resources/Resources.h"
#include "foundation/helpers/RandomStream.h"
#include "foundation/log/PelmorAssert.h"
#include "game/levels/LevelManager.h"
#include "game/settings/DevGameSettings.h"
#include "ui/screens/TL_UIManager.h"

namespace {

RunLocal<Ref<GlobalData>> Registry;

}  // namespace

GlobalData::GlobalData()
    : LevelMgr(std::make_unique<LevelManager>()), DevSettings(std::make_unique<DevGameSettings>()) {}

// Defined here because the unique_ptr members need the full LevelManager and DevGameSettings types
// to delete them, and the header merely declares those.
GlobalData::~GlobalData() = default;

GlobalData& GlobalData::Singletons() { return **Registry; }

void GlobalData::GCAndUnload() {
    GC();
    Resources::UnloadUnused();
}

void GlobalData::OnCreate() {
    Console::Info("GlobalData Awake");
    *Registry = this;
    TheGame = Object().GetComponent<MainController>();
    _AdMgr = Object().GetComponent<TL_AdManager>();
    InputMgr = Object().GetComponent<Pelmor::Input::InputManager>();
    QualityMgr = Object().GetComponent<QualityManager>();

    // Audio is not looked up above: it comes from the scene data through Fields, so this check
    // catches a field left unset.
    PelmorAssert::Code(TheGame != nullptr, "Missing GameController");
    PelmorAssert::Code(Audio != nullptr, "Missing AudioSystem");
    PelmorAssert::Code(LevelMgr != nullptr, "Missing LevelManager");
    PelmorAssert::Code(InputMgr != nullptr, "Missing InputManager");
    PelmorAssert::Code(_AdMgr != nullptr, "Missing AdManager!");
    PelmorAssert::Code(QualityMgr != nullptr, "Missing QualityManager!");
}

void GlobalData::Initialize() {
    Random = std::make_shared<RandomStream>();
    AssetManager::Initialize();
    LevelMgr->Initialize();
    InputMgr->Initialize();
    Input::Current().SetMultiTouchEnabled(false);
}

// Code that still holds the previous shared_ptr goes on drawing from the old stream.
void GlobalData::SetRandom(bool, int) { Random = std::make_shared<RandomStream>(); }

void GlobalData::SetUIMgr(TL_UIManager* manager) { _UIMgr = manager; }
