#pragma once

#include "engine/core/EnumNames.h"

class AppState;
class Camera;

namespace Pelmor::Input {
class InputManager;
}

enum class AppModeState { NotInitialized = 0, Initialized = 1, Foreground = 2, Background = 3 };
ENUM_NAMES(AppModeState, NotInitialized, Initialized, Foreground, Background)

/// A mode of the application, which the shell starts once and then moves between foreground and background.
class IAppMode {
public:
    virtual AppModeState GetState() const = 0;
    virtual void Startup() = 0;
    virtual void Foreground() = 0;
    virtual void Background() = 0;
    virtual void Shutdown() = 0;
    virtual void Save(AppState& state) = 0;
    virtual Camera* GetMainCamera() const = 0;
    virtual Pelmor::Input::InputManager* GetInputManager() const = 0;

protected:
    ~IAppMode() = default;
};

/// What brings a mode its input.
class IModeController {
public:
    virtual Pelmor::Input::InputManager* GetInput() const = 0;
    virtual bool Interactive() const = 0;
    virtual void SetInteractive(bool interactive) = 0;

protected:
    ~IModeController() = default;
};
