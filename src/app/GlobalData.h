#pragma once

#include <memory>

#include "engine/scene/Component.h"

class AudioSystem;
class LevelManager;
class MainController;
class QualityManager;
class RandomStream;
class TL_AdManager;
class TL_UIManager;
struct DevGameSettings;
struct GamePreferences;

namespace Pelmor::Input {
class InputManager;
}

/// The registry on the boot object, through which the shell, the simulation, the screens and the ad glue find one
/// another. It names their classes and includes none of them.
class GlobalData : public Component {
public:
    GlobalData();
    ~GlobalData() override;

    /// The registry that was created last. Throws when there is none.
    static GlobalData& Singletons();

    /// Memory is released as it falls out of use, so there is nothing to collect.
    static void GC() {}
    /// Releases the resources that nothing refers to any more.
    static void GCAndUnload();

    void Initialize();
    /// Starts a new stream with the device's seed, whatever the arguments.
    void SetRandom(bool on, int seed);

    TL_AdManager* AdMgr() const { return _AdMgr; }
    TL_UIManager* UIMgr() const { return _UIMgr; }
    void SetUIMgr(TL_UIManager* manager);

    void Fields(auto& field) { field("Audio", Audio); }

    Ref<AudioSystem> Audio;
    Ref<Pelmor::Input::InputManager> InputMgr;
    Ref<QualityManager> QualityMgr;
    Ref<MainController> TheGame;
    std::shared_ptr<RandomStream> Random;
    std::unique_ptr<LevelManager> LevelMgr;
    std::shared_ptr<GamePreferences> Preferences;  ///< The active player's; none until the core systems have booted.
    std::unique_ptr<DevGameSettings> DevSettings;

private:
    void OnCreate() override;

    Ref<TL_AdManager> _AdMgr;
    Ref<TL_UIManager> _UIMgr;
};
