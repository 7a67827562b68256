/*
 * Loads and unloads scenes and keeps a registry of those that have ever loaded. A load builds all
 * the objects outside the world first, and only then does Admit register the scene and hand the
 * objects over, so a fault while building changes nothing. Known holds one slot per build index
 * for good, while LoadOrder lists just the loaded scenes. Asynchronous requests wait in a queue
 * until CompleteRequests carries them out.
 */
#include "engine/resources/Scenes.h"

#include <fmt/core.h>

#include "engine/core/Console.h"
#include "engine/core/RunLocal.h"
#include "engine/resources/ContentFiles.h"
#include "engine/resources/ObjectDescription.h"
#include "engine/scene/World.h"

namespace {

struct KnownScene {
    Scene Handle;
    std::vector<Ref<GameObject>> Roots;
};

struct Request {
    std::string Path;
    bool IsLoad;
};

RunLocal<std::vector<KnownScene>> Known;  ///< By build index.
RunLocal<std::vector<int>> LoadOrder;
RunLocal<std::vector<Request>> Requests;
RunLocal<Signal<const Scene&>> LoadedNotice;
RunLocal<Signal<const Scene&>> UnloadedNotice;

std::string WithExtension(std::string_view path) { return fmt::format("{}{}", path, Scenes::Extension); }

/// With its build index if it has ever loaded.
Scene HandleOf(std::string_view path) {
    const std::string file = WithExtension(path);
    for (const KnownScene& scene : *Known) {
        if (scene.Handle.Path == file) return scene.Handle;
    }
    // The build index stays at -1, which tells Admit to give the scene a new slot.
    return {file};
}

std::vector<std::unique_ptr<GameObject>> BuildObjects(const std::string& file) {
    const RecordNode top = RecordNode::Parse(ContentFiles::Read(file));
    top.RejectOtherKeys({"Objects"});
    const std::optional<RecordNode> objects = top.Find("Objects");
    if (!objects) top.Fail("expected the key \"Objects\"");
    std::vector<ObjectDescription> descriptions;
    // The empty depth marks the fields as a scene's, so their absolute references start among its
    // roots.
    for (const RecordNode& node : objects->Elements()) descriptions.push_back(ObjectDescription::Parse(node, {}));
    return ObjectBuilder::Build(descriptions);
}

// The first scene to load gets index 0 and the next 1. If scene 0 is unloaded and loaded again it
// takes slot 0 once more, but now stands last in LoadOrder, which reads 1, 0.
void Admit(Scene& scene, std::vector<std::unique_ptr<GameObject>> trees) {
    if (scene.BuildIndex < 0) {
        scene.BuildIndex = static_cast<int>(Known->size());
        Known->emplace_back();
    }
    scene.IsValid = true;
    KnownScene& known = (*Known)[scene.BuildIndex];
    known.Handle = scene;
    for (const auto& tree : trees) known.Roots.emplace_back(tree.get());
    LoadOrder->push_back(scene.BuildIndex);
    // Comes last because it gives the trees away, and because components created by it can then
    // already find the scene as loaded.
    World::Current().Add(std::move(trees), nullptr);
}

void TryToLoad(Scene& scene) {
    const std::optional<std::string> file = ContentFiles::Locate("scenes", scene.Path);
    if (!file) return Console::Error(fmt::format("scenes/{}: there is no such file", scene.Path));
    try {
        Admit(scene, BuildObjects(*file));
    } catch (const std::exception& error) {
        Console::Error(fmt::format("{}: {}", *file, error.what()));
    }
}

void Unload(std::string_view path) {
    Scene scene = HandleOf(path);
    if (!scene.IsValid) return;
    // The roots must be fetched while the registry still has the scene as valid, since RootObjects
    // returns nothing for an unloaded one.
    for (GameObject* root : Scenes::RootObjects(scene)) root->DestroyImmediately();
    scene.IsValid = false;
    (*Known)[scene.BuildIndex] = {scene, {}};
    std::erase(*LoadOrder, scene.BuildIndex);
    Console::Guard("the scene-unloaded notice", [&] { (*UnloadedNotice)(scene); });
}

}  // namespace

std::string Scene::Name() const {
    const std::string file = Path.substr(Path.rfind('/') + 1);
    return file.substr(0, file.rfind('.'));
}

Scene Scenes::Load(std::string_view path) {
    Scene scene = HandleOf(path);
    if (!scene.IsValid) TryToLoad(scene);
    // Raised in every case; listeners tell a failed load by the handle's IsValid.
    Console::Guard("the scene-loaded notice", [&] { (*LoadedNotice)(scene); });
    return scene;
}

void Scenes::LoadAsync(std::string_view path) { Requests->push_back({std::string(path), true}); }

void Scenes::UnloadAsync(std::string_view path) { Requests->push_back({std::string(path), false}); }

Scene Scenes::FindByPath(std::string_view path) { return HandleOf(path); }

Scene Scenes::FindByBuildIndex(int buildIndex) {
    // An index out of range, such as the -1 of a scene that never loaded, gives an invalid handle.
    return buildIndex >= 0 && buildIndex < std::ssize(*Known) ? (*Known)[buildIndex].Handle : Scene();
}

std::vector<Scene> Scenes::All() {
    std::vector<Scene> scenes;
    for (const int buildIndex : *LoadOrder) scenes.push_back(FindByBuildIndex(buildIndex));
    return scenes;
}

std::vector<GameObject*> Scenes::RootObjects(const Scene& scene) {
    std::vector<GameObject*> roots;
    // Asks the registry and not the handle passed in, which may be out of date.
    if (!FindByBuildIndex(scene.BuildIndex).IsValid) return roots;
    for (GameObject* object : (*Known)[scene.BuildIndex].Roots) {
        // Leaves out roots that have been destroyed or given a parent since the scene loaded.
        if (object && !object->Parent()) roots.push_back(object);
    }
    return roots;
}

Signal<const Scene&>& Scenes::Loaded() { return *LoadedNotice; }

Signal<const Scene&>& Scenes::Unloaded() { return *UnloadedNotice; }

void Scenes::CompleteRequests() {
    if (Requests->empty()) return;
    // The queue is taken out first, so requests made by callbacks during the loop wait for the
    // next call.
    for (const Request& request : std::exchange(*Requests, {})) {
        if (request.IsLoad) {
            Load(request.Path);
        } else {
            Unload(request.Path);
        }
    }
}
