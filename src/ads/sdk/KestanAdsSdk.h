#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/RunLocal.h"

/// What the program needs of the KestanAds network's SDK, which loads its ads by itself. Main thread only.
class KestanAdsSdk {
public:
    enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

    struct MetaData {
        std::string Category;
        std::map<std::string, std::string> Values;
    };

    /// What a placement holds.
    class Content {
    public:
        virtual ~Content() = default;

        virtual bool CanBeShown() const = 0;
        /// The result is all that the SDK tells of an ad.
        virtual void Show(std::function<void(ShowResult)> onFinish) = 0;
    };

    /// None on a device without the SDK.
    static inline RunLocal<std::unique_ptr<KestanAdsSdk>> Installed;

    virtual ~KestanAdsSdk() = default;

    virtual bool IsSupported() const = 0;
    virtual void Start(const std::string& gameId, bool testMode) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetMetaData(const MetaData& record) = 0;
    virtual bool IsReady(const std::string& placementId) = 0;
    /// None when the placement holds nothing.
    virtual std::unique_ptr<Content> GetContent(const std::string& placementId) = 0;
};
