/*
 * Brings the game up inside a running engine and offers a way to end it when it cannot run.
 * StartApplication registers the component types of all layers and then loads the boot scene,
 * whose GlobalData gives access to the MainController that carries on the boot.
 * IsApplicationBooting asks that controller for its state.
 */
#include "app/Application.h"

#include <cstdlib>

#include <fmt/core.h>

#include "ads/AdComponents.h"
#include "app/GlobalData.h"
#include "app/MainController.h"
#include "app/QualityManager.h"
#include "app/QuitApplication.h"
#include "app/assets/AssetsSettings.h"
#include "app/audio/AudioSystem.h"
#include "app/audio/MusicSystem.h"
#include "app/input/InputManager.h"
#include "app/input/InputRegion.h"
#include "engine/Engine.h"
#include "engine/core/Console.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Scenes.h"
#include "game/GameComponents.h"
#include "game/levels/GameState.h"
#include "game/settings/GameSettingsAsset.h"
#include "ui/UIComponents.h"

namespace {

constexpr std::string_view BootScene = "Boot";

// The strings are the names by which scenes and templates refer to these types, so renaming one
// here means renaming it in that data too.
void RegisterShellComponents() {
    using ComponentRegistry::Add;
    Add<AppState>("AppState");
    Add<AssetsSettingsAsset>("AssetsSettingsAsset");
    Add<AudioSystem>("AudioSystem");
    Add<GameSettingsAsset>("GameSettingsAsset");
    Add<GlobalData>("GlobalData");
    Add<Pelmor::Input::InputManager>("InputManager");
    Add<Pelmor::Input::InputRegion>("InputRegion");
    Add<MainController>("MainController");
    Add<MusicSystem>("MusicSystem");
    Add<QualityManager>("QualityManager");
    Add<QuitApplication>("QuitApplication");
}

}  // namespace

void RegisterApplicationComponents() {
    RegisterShellComponents();
    RegisterGameComponents();
    RegisterUIComponents();
    RegisterAdComponents();
}

void StartApplication() {
    // Must come before the load, since the scene's components are looked up by their registered
    // names.
    RegisterApplicationComponents();
    const Scene scene = Scenes::Load(BootScene);
    if (!scene.IsValid) AbortApplication(fmt::format("scenes/{} is missing or faulty", scene.Path));
}

bool IsApplicationBooting() {
    // A registry without a controller counts as not booting.
    const MainController* const controller = GlobalData::Singletons().TheGame;
    return controller && controller->IsLoading();
}

// Returns to its caller, since quitting is only requested; the caller has to stop its own work.
void AbortApplication(std::string_view reason) {
    Console::Error(fmt::format("Tideline cannot run: {}", reason));
    Engine::Current().RequestQuit(EXIT_FAILURE);
}
