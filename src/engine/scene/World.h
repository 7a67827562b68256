#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/scene/GameObject.h"

/// Owns the scene objects of a run and calls their components. Only the engine uses it.
class World {
public:
    static World& Current();

    World();

    /// Takes in trees that were built outside it, and brings their components up together.
    void Add(std::vector<std::unique_ptr<GameObject>> trees, GameObject* parent);

    void Update();
    void NotifyPause(bool paused);
    void NotifyQuit();

    void DestroyMarked();
    void DestroyAll();
    /// Frees the memory of destroyed objects. No callback or routine of theirs may be under way.
    void ReleaseDestroyed();

private:
    friend class Component;
    friend class GameObject;

    /// Follows up a change of the objects' own flags or parents with their components' callbacks.
    void RefreshActivity(std::span<GameObject* const> objects);
    void PropagateActivity(GameObject& object);
    void Destroy(GameObject& object);
    void Enlist(Component& component);
    void StartNewComponents();
    void Broadcast(const char* callback, const auto& notify);

    std::vector<std::unique_ptr<GameObject>> _Roots;
    std::vector<Component*> _Listed;   ///< To start or update, in the order of enabling; some may have stopped since.
    std::vector<Component*> _Changed;  ///< A stack, since callbacks change the activity of further objects.
    std::vector<Ref<GameObject>> _Marked;
    std::vector<std::unique_ptr<GameObject>> _Destroyed;
    bool _HasNewComponents = false;
};
