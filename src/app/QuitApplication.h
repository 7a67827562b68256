#pragma once

#include "engine/Engine.h"
#include "engine/scene/Component.h"

/// Quits the application as soon as it is created.
class QuitApplication : public Component {
private:
    void OnCreate() override { Engine::Current().RequestQuit(); }
};
