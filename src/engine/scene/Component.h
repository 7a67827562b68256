#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

class GameObject;

/// A piece of behaviour or data on a scene object.
///
/// OnCreate runs once, when the object is first active in the hierarchy: at once for a component added to an active
/// object, and never for one whose object stays inactive. By then the fields that a template sets are set, references
/// included. When several objects come up together, all their OnCreate calls (parents before children) precede their
/// OnEnable calls. OnStart runs once, before the first OnUpdate. OnDestroy runs only where OnCreate has.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// Not to be used in a constructor.
    GameObject& Object() const { return *_Object; }

    bool Enabled() const { return _Enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _IsRunning; }

    /// Runs the routine up to its first wait. It ends with the component, or when the object becomes inactive; on an
    /// inactive object it does not start, and an error line says so.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    /// Calls the exposed operation of that name after a delay, and then every `interval` seconds. Timed calls go on
    /// while the object is inactive, and end with the component.
    void CallAfter(std::string_view name, float delay);
    void CallRepeating(std::string_view name, float delay, float interval);
    void CancelCalls(std::string_view name);
    void CancelAllCalls();
    bool IsCallPending(std::string_view name) const;

    /// Runs the exposed operation of that name; false when there is none.
    bool Receive(std::string_view name, const std::string& argument);

protected:
    /// Gives an operation a name, for messages (GameObject::SendMessage) and timed calls. Usually in the constructor.
    void Expose(std::string name, std::function<void(const std::string&)> operation);
    void Expose(std::string name, std::function<void()> operation);

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class World;

    /// Once a frame while active and enabled. A component that doesn't override it is not called again.
    virtual void OnUpdate() { _WantsUpdate = false; }

    void Create();
    /// Brings OnEnable and OnDisable in line with the component's flag and its object's state.
    void Refresh();
    void Finish();

    void Run(const char* name, void (Component::*callback)()) {
        try {
            (this->*callback)();
        } catch (...) {
            ReportException(name);
        }
    }
    void ReportException(std::string_view callback) const;

    struct NamedOperation {
        std::string Name;
        std::function<void(const std::string&)> Run;
    };

    GameObject* _Object = nullptr;
    std::vector<NamedOperation> _Operations;
    bool _Enabled = true;
    bool _IsCreated = false;
    bool _IsStarted = false;
    bool _IsRunning = false;
    bool _IsFinished = false;
    bool _WantsUpdate = true;
    bool _IsListed = false;  ///< In the world's list of components to start and update.
    bool _HasRoutines = false;
};
