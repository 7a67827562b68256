/*
 * Runs each load as a routine on a single manager component, spread over several frames. LoadAsset
 * packs path and callbacks into a Job and starts the synchronous or the asynchronous routine,
 * which reports start, progress and completion. Asynchronous requests that are still pending wait
 * in _AssetRequests until OnResourceCompleted picks them out. Initialize must come before the
 * first load.
 */
#include "app/assets/AssetManager.h"

#include <algorithm>

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "foundation/json/DictionaryHelper.h"
#include "foundation/json/JSONText.h"
#include "foundation/log/PelmorAssert.h"

namespace {

RunLocal<Signal<const std::string&>> OnLoadStartEvent;
RunLocal<Signal<const std::string&, float>> OnLoadProgressEvent;
RunLocal<Signal<const Asset<Resource>&>> OnLoadCompletedEvent;

}  // namespace

/// One load. Its caller hears of each step first, and then everybody else.
struct AssetManager::Job {
    void ReportStart() const {
        if (Start) Start(Path);
        (*OnLoadStartEvent)(Path);
    }

    void ReportProgress(float progress) const {
        if (Progress) Progress(Path, progress);
        (*OnLoadProgressEvent)(Path, progress);
    }

    void ReportCompleted(const Asset<Resource>& loaded) const {
        if (Completed) Completed(loaded);
        (*OnLoadCompletedEvent)(loaded);
    }

    std::string Path;
    StartCallback Start;
    ProgressCallback Progress;
    CompletedCallback Completed;
};

// The component needs an object to live on, since its routines are started on it.
void AssetManager::Initialize() { *_Mgr = &GameObject::Create("AssetManager").AddComponent<AssetManager>(); }

void AssetManager::LoadAsset(const std::string& path, Load load, const CompletedCallback& completed,
                             const StartCallback& start, const ProgressCallback& progress) {
    AssetManager* const manager = *_Mgr;
    if (!manager) return PelmorAssert::Code("Must Initialize AssetManager before loading assets");
    // Any other value is ignored: no routine starts and no callback is ever called.
    if (load != Load::ResourceSync && load != Load::ResourceAsync) return;
    PelmorAssert::Code(static_cast<bool>(completed), "Must have completed event to manage asset");

    // The routines take the job by value, because they go on after this function has returned and
    // its locals are gone.
    const Job job{path, start, progress, completed};
    manager->StartRoutine(load == Load::ResourceSync ? manager->LoadSynchronously(job)
                                                     : manager->LoadAsynchronously(job));
}

void AssetManager::RegisterCallbacks(const StartCallback& start, const ProgressCallback& progress,
                                     const CompletedCallback& completed) {
    OnLoadStartEvent->Add(start);
    OnLoadProgressEvent->Add(progress);
    OnLoadCompletedEvent->Add(completed);
}

void AssetManager::UnregisterCallbacks(const StartCallback& start, const ProgressCallback& progress,
                                       const CompletedCallback& completed) {
    OnLoadStartEvent->Remove(start);
    OnLoadProgressEvent->Remove(progress);
    OnLoadCompletedEvent->Remove(completed);
}

void AssetManager::LoadManifest(const std::string& manifestFile) {
    LoadAsset(manifestFile, Load::ResourceSync, {this, &AssetManager::ParseManifest});
}

// A missing text leaves the three names as they were. Text that is not a JSON object counts as an
// empty one, so all three get their defaults.
void AssetManager::ParseManifest(const Asset<Resource>& data) {
    using namespace Pelmor::Utilities;
    const Asset<TextAsset> text = AssetCast<TextAsset>(data);
    if (!text) return;
    const JSONObject names = dictionaryFromJson(text->Text).value_or(JSONObject());
    AssetsManifest = DictionaryHelper::ReadString(names, "AssetsManifest", "GameAssets-Default");
    SettingsManifest = DictionaryHelper::ReadString(names, "SettingsManifest", "GameSettings-Default");
    InfiniteGameManifest = DictionaryHelper::ReadString(names, "InfiniteGameManifest", "LevelManifest");
}

// In the first frame after the call come start, load and full progress; completion follows in the
// second. A failed load reports the same steps and completes with an empty asset.
Routine AssetManager::LoadSynchronously(Job job) {
    co_await NextFrame();
    job.ReportStart();
    const Asset<Resource> loaded = Resources::Load(job.Path);
    job.ReportProgress(1);

    co_await NextFrame();
    job.ReportCompleted(loaded);
}

Routine AssetManager::LoadAsynchronously(Job job) {
    co_await NextFrame();
    job.ReportStart();

    co_await NextFrame();
    job.ReportProgress(0);
    const std::shared_ptr<ResourceRequest> request = Resources::LoadAsync(job.Path);
    // A request that has finished already is reported at once and never enters the list.
    if (request->IsDone) {
        job.ReportProgress(1);
        job.ReportCompleted(request->Result);
    } else {
        // The entry is stored before the subscription, so that OnResourceCompleted can find it. It
        // also shares ownership of the request, which outlives this routine.
        _AssetRequests.push_back({request, job.Completed});
        request->Completed.Add({this, &AssetManager::OnResourceCompleted});
    }
}

void AssetManager::OnResourceCompleted(const ResourceRequest& request) {
    // Entries are matched by the request's address, so two loads of one path stay apart as long as
    // their requests do.
    const auto found =
        std::ranges::find(_AssetRequests, &request, [](const AssetRequest& entry) { return entry.Request.get(); });
    if (found == _AssetRequests.end()) return;
    // The entry leaves the list before the callback runs, so the callback may change the list
    // freely. The local copy keeps the request alive, to which the parameter still refers.
    const AssetRequest finished = std::move(*found);
    _AssetRequests.erase(found);
    if (finished.Completed) finished.Completed(request.Result);
}
