/*
 * Passes changes of activity on to components, starts and updates the listed ones, and takes
 * objects apart in two stages. Destroying an object ends its components and moves it out of the
 * tree, but its memory stays until ReleaseDestroyed, so that pointers held by loops under way
 * remain valid.
 */
#include "engine/scene/World.h"

#include "engine/Engine.h"
#include "engine/core/Console.h"

World& World::Current() { return Engine::Current().GetWorld(); }

World::World() {
    // Enough that switching objects on and off in a running game never allocates.
    _Listed.reserve(1024);
    _Changed.reserve(1024);
}

void World::Add(std::vector<std::unique_ptr<GameObject>> trees, GameObject* parent) {
    std::vector<GameObject*> tops;
    for (auto& tree : trees) {
        tops.push_back(tree.get());
        if (parent) {
            parent->Adopt(std::move(tree));
        } else {
            _Roots.push_back(std::move(tree));
        }
    }
    // Waits until all trees are in place, so that callbacks can find every one of them.
    RefreshActivity(tops);
}

// Sets all flags first, then creates all components, then refreshes them, so no callback sees a
// half-made change. A nested call works above `first` and shrinks the stack back to its own start,
// which leaves the outer range untouched.
void World::RefreshActivity(std::span<GameObject* const> objects) {
    const size_t first = _Changed.size();
    for (GameObject* object : objects) PropagateActivity(*object);
    const size_t end = _Changed.size();
    for (size_t i = first; i < end; ++i) _Changed[i]->Create();
    for (size_t i = first; i < end; ++i) _Changed[i]->Refresh();
    _Changed.resize(first);
}

void World::PropagateActivity(GameObject& object) {
    const bool active =
        object._ActiveSelf && !object._IsDying && (!object._Parent || object._Parent->_ActiveInHierarchy);
    // The children depend on this flag, so they need no visit when it stays the same.
    if (active == object._ActiveInHierarchy) return;
    object._ActiveInHierarchy = active;
    for (const auto& component : object._Components) {
        if (!active) component->StopAllRoutines();
        _Changed.push_back(component.get());
    }
    for (const auto& child : object._Children) PropagateActivity(*child);
}

void World::Enlist(Component& component) {
    if (component._IsStarted && !component._WantsUpdate) return;
    _HasNewComponents |= !component._IsStarted;
    // A component that is still listed keeps its old place and is not entered twice.
    if (!std::exchange(component._IsListed, true)) _Listed.push_back(&component);
}

void World::StartNewComponents() {
    // An OnStart may bring up further components, so this repeats until none is new.
    while (std::exchange(_HasNewComponents, false)) {
        for (size_t i = 0; i < _Listed.size(); ++i) {
            Component& component = *_Listed[i];
            // Marked before the call, so OnStart runs once even if it throws. One that is not
            // running stays unmarked.
            if (!component._IsRunning || std::exchange(component._IsStarted, true)) continue;
            component.Run("OnStart", &Component::OnStart);
        }
    }
}

void World::Update() {
    StartNewComponents();
    const size_t count = _Listed.size();
    for (size_t i = 0; i < count; ++i) {
        Component& component = *_Listed[i];
        // A component enabled by an earlier update may be running but not yet started; it has to
        // wait.
        if (component._IsRunning && component._IsStarted) component.Run("OnUpdate", &Component::OnUpdate);
    }
}

void World::Broadcast(const char* callback, const auto& notify) {
    std::vector<Component*> components;
    for (const auto& root : _Roots) root->CollectComponents(Inactive::Skip, components);
    for (Component* component : components) {
        // An earlier callback may have switched the object off, and an inactive root is collected
        // too.
        if (!component->_IsCreated || !component->Object().ActiveInHierarchy()) continue;
        try {
            notify(*component);
        } catch (...) {
            component->ReportException(callback);
        }
    }
}

void World::NotifyPause(bool paused) {
    Broadcast("OnApplicationPause", [&](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyQuit() {
    Broadcast("OnApplicationQuit", [](Component& component) { component.OnApplicationQuit(); });
}

void World::Destroy(GameObject& object) {
    // Also stops a second call that comes from the callbacks below.
    if (!object.IsAlive() || std::exchange(object._IsDying, true)) return;
    // With the dying flag set, the whole tree turns inactive and its routines stop before the
    // components finish.
    object.RefreshActivity();
    for (Component* component : object.GetComponentsInChildren<Component>(Inactive::Include)) component->Finish();
    object.ExpireTree();
    _Destroyed.push_back(object.Detach());
}

void World::DestroyMarked() {
    // Objects marked by callbacks meanwhile are destroyed in the same pass.
    for (size_t i = 0; i < _Marked.size(); ++i) {
        if (GameObject* object = _Marked[i]) Destroy(*object);
    }
    _Marked.clear();
}

void World::DestroyAll() {
    while (!_Roots.empty()) Destroy(*_Roots.front());
}

void World::ReleaseDestroyed() {
    // Reads the components, so it must come before their objects are freed. Clearing `_IsListed`
    // lets Enlist enter a component again.
    std::erase_if(_Listed, [](Component* component) {
        component->_IsListed = component->_IsRunning && (component->_WantsUpdate || !component->_IsStarted);
        return !component->_IsListed;
    });
    _Destroyed.clear();
}
