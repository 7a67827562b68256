/*
 * Finds content files by path and kind, loads them through a table of loaders, and shares the
 * results through a cache. Load walks the table and, for each fitting row, tries the cache before
 * the disk. LoadFile runs the loader, reports failures to the console and stores what succeeded.
 * LoadAsync only queues a request, which CompleteRequests later puts through the same Load.
 */
#include "engine/resources/Resources.h"

#include <map>
#include <set>

#include <fmt/core.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Console.h"
#include "engine/core/RunLocal.h"
#include "engine/render/Animation.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/ContentFiles.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/ui/Sprite.h"

namespace {

using Loaded = std::shared_ptr<Resource>;

struct Source {
    std::string Text() const { return ContentFiles::Read(File); }

    std::string Path;
    std::string File;
};

/// Makes unknown keys errors in a file that describes no objects.
class EmptyScope final : public ReferenceScope {
    GameObject* FindObject(std::string_view) const override { return nullptr; }
};

Loaded LoadTemplate(const Source& source) { return std::make_shared<ObjectTemplate>(source.Path, source.Text()); }
Loaded LoadMesh(const Source& source) { return std::make_shared<Mesh>(Mesh::FromObj(source.Text())); }
Loaded LoadSound(const Source& source) { return std::make_shared<AudioClip>(source.File); }
Loaded LoadSprite(const Source& source) { return std::make_shared<UI::Sprite>(source.Text()); }

Loaded LoadClip(const Source& source) {
    const EmptyScope scope;
    auto clip = std::make_shared<AnimationClip>();
    FieldCodec<AnimationClip>::Read(RecordNode::Parse(source.Text()).Within(&scope), *clip);
    return clip;
}

Loaded LoadAtlas(const Source& source) {
    const RecordNode entries = RecordNode::Parse(source.Text());
    auto atlas = std::make_shared<UI::SpriteAtlas>();
    // Indexing creates the sprite's entry under its name, and ReadField then fills it in place.
    for (const std::string& name : entries.Keys()) ReadField(*entries.Find(name), atlas->Sprites[name]);
    return atlas;
}

template <class T, std::string T::*Field>
Loaded LoadVerbatim(const Source& source) {
    auto resource = std::make_shared<T>();
    (*resource).*Field = source.Text();
    return resource;
}

struct Kind {
    const char* Extension;
    const std::type_info& Type;
    Loaded (*Load)(const Source&);
};

// Load tries the rows from the top, so their order decides when files share a path: with both
// Bay.json and Bay.txt present, a load of any kind takes Bay.json.
const Kind Kinds[] = {
    {".template.json", typeid(ObjectTemplate), LoadTemplate},
    {".clip.json", typeid(AnimationClip), LoadClip},
    {".atlas.json", typeid(UI::SpriteAtlas), LoadAtlas},
    {".json", typeid(TextAsset), LoadVerbatim<TextAsset, &TextAsset::Text>},
    {".txt", typeid(TextAsset), LoadVerbatim<TextAsset, &TextAsset::Text>},
    {".bytes", typeid(TextAsset), LoadVerbatim<TextAsset, &TextAsset::Text>},
    {".shader", typeid(Shader), LoadVerbatim<Shader, &Shader::Source>},
    {".obj", typeid(Mesh), LoadMesh},
    {".wav", typeid(AudioClip), LoadSound},
    {".svg", typeid(UI::Sprite), LoadSprite},
    {".png", typeid(UI::Sprite), LoadSprite},
};

// Both are keyed by path and extension.
RunLocal<std::map<std::string, Asset<Resource>>> Cache;
RunLocal<std::set<std::string>> Loading;
RunLocal<std::vector<std::shared_ptr<ResourceRequest>>> Requests;

Asset<Resource> LoadFile(const Kind& kind, const Source& source) {
    const std::string key = source.Path + kind.Extension;
    // A key that is already in the set means that this call came from within the load of the same
    // file. Stopping here keeps a circle of references from recursing without end.
    if (!Loading->insert(key).second) {
        Console::Error(fmt::format("{}: refers to itself", source.File));
        return nullptr;
    }
    Loaded resource;
    try {
        resource = kind.Load(source);
        resource->Path = source.Path;
        // Reached only when the loader has not thrown, so a faulty file is not cached, and the
        // next Load reads it and reports it again.
        Cache->emplace(key, resource);
    } catch (const std::exception& error) {
        Console::Error(fmt::format("{}: {}", source.File, error.what()));
    }
    // Runs after a failure too; a key left behind would make each later load of the file look like
    // a circle.
    Loading->erase(key);
    return resource;
}

Asset<Resource> FindInMemory(std::string_view path, const Kind& kind) {
    const auto found = Cache->find(std::string(path) + kind.Extension);
    return found == Cache->end() ? nullptr : found->second;
}

}  // namespace

Asset<Resource> Resources::Load(std::string_view path) { return Load(path, typeid(Resource)); }

Asset<Resource> Resources::Load(std::string_view path, const std::type_info& type) {
    for (const Kind& kind : Kinds) {
        // The base type Resource stands for any kind and lets every row through.
        if (type != kind.Type && type != typeid(Resource)) continue;
        if (Asset<Resource> resource = FindInMemory(path, kind)) return resource;
        if (const auto file = ContentFiles::Locate("resources", std::string(path) + kind.Extension)) {
            // The first file found settles the result: if it is faulty the caller gets null, and
            // later rows are not tried.
            return LoadFile(kind, {std::string(path), *file});
        }
    }
    return nullptr;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path) {
    auto request = std::make_shared<ResourceRequest>();
    request->Path = path;
    request->IsDone =
        std::any_of(std::begin(Kinds), std::end(Kinds), [&](const Kind& kind) { return FindInMemory(path, kind); });
    if (request->IsDone) {
        request->Result = Load(path);
    } else {
        Requests->push_back(request);
    }
    return request;
}

// A use count of 1 means that only the cache holds the resource. Say "a.obj" is used only by
// "b.template.json", which nobody holds: the first pass sees a count of 2 for the mesh and drops
// the template, the second drops the mesh, and the third finds nothing and ends the loop.
void Resources::UnloadUnused() {
    // Releasing one resource may leave those that it used without a user.
    while (std::erase_if(*Cache, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

void Resources::CompleteRequests() {
    if (Requests->empty()) return;
    // The queue is emptied before the loop, so a request made by a completion handler waits for
    // the next call and cannot disturb the iteration.
    for (const auto& request : std::exchange(*Requests, {})) {
        request->Result = Load(request->Path);
        // Set even when the load gave null, and before the notice, so that handlers see a finished
        // request.
        request->IsDone = true;
        Console::Guard("a resource's completion notice", [&] { request->Completed(*request); });
    }
}
