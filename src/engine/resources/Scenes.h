#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"

class GameObject;

/// A handle of a scene, as it stood when the handle was taken.
struct Scene {
    /// The file's name without its extension.
    std::string Name() const;

    std::string Path;      ///< Below the scene folder, with the extension: "Levels/Bay.json".
    int BuildIndex = -1;   ///< Scenes are numbered from 0 in the order in which they first load, and keep their number.
    bool IsValid = false;  ///< It is loaded.
};

/// The files under content/scenes, by their path without the extension. Every load is additive, and whole or not at
/// all: a scene that is missing or faulty gives an error line and a loaded notice with an invalid handle. A scene that
/// is already loaded is not loaded again, but its notice is raised.
namespace Scenes {

constexpr std::string_view Extension = ".json";

Scene Load(std::string_view path);
/// These two take effect at the start of the next frame, in the order of the requests.
void LoadAsync(std::string_view path);
void UnloadAsync(std::string_view path);

Scene FindByPath(std::string_view path);
Scene FindByBuildIndex(int buildIndex);
/// Every loaded scene, oldest first.
std::vector<Scene> All();
std::vector<GameObject*> RootObjects(const Scene& scene);

/// Raised after the scene's components are created and enabled.
Signal<const Scene&>& Loaded();
/// Raised after its objects are destroyed.
Signal<const Scene&>& Unloaded();

/// The engine's step that carries out the asynchronous requests.
void CompleteRequests();

}  // namespace Scenes
