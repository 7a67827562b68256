#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/RunLocal.h"
#include "engine/core/Signal.h"
#include "engine/resources/Resource.h"
#include "engine/scene/Component.h"

struct ResourceRequest;

/// Loads resources by path and hands them over two frames or more later, so that no load happens inside its caller's
/// own step. A missing resource completes with none.
class AssetManager : public Component {
public:
    enum class Load { ResourceSync = 0, ResourceAsync = 1 };

    using StartCallback = Delegate<void(const std::string& path)>;
    using ProgressCallback = Delegate<void(const std::string& path, float progress)>;
    using CompletedCallback = Delegate<void(const Asset<Resource>& loaded)>;

    static void Initialize();
    static void LoadAsset(const std::string& path, Load load, const CompletedCallback& completed,
                          const StartCallback& start = {}, const ProgressCallback& progress = {});

    /// These hear of every load, after its own callbacks.
    static void RegisterCallbacks(const StartCallback& start, const ProgressCallback& progress,
                                  const CompletedCallback& completed);
    static void UnregisterCallbacks(const StartCallback& start, const ProgressCallback& progress,
                                    const CompletedCallback& completed);

    /// Reads the three names below from a JSON text resource.
    void LoadManifest(const std::string& manifestFile);
    void ParseManifest(const Asset<Resource>& data);

    std::string AssetsManifest;
    std::string SettingsManifest;
    std::string InfiniteGameManifest;

private:
    struct Job;
    struct AssetRequest {
        std::shared_ptr<ResourceRequest> Request;
        CompletedCallback Completed;
    };

    Routine LoadSynchronously(Job job);
    Routine LoadAsynchronously(Job job);
    void OnResourceCompleted(const ResourceRequest& request);

    static inline RunLocal<Ref<AssetManager>> _Mgr;

    std::vector<AssetRequest> _AssetRequests;
};
