/*
 * Fits the KestanAds interface onto the shared placeholder card. After Start, a placement passes
 * through IsReady and GetContent, which makes a new Content for it, and that content's Show opens
 * the card. Only the ending reaches the caller, as a ShowResult.
 */
#include "host/ads/KestanAdsStandIn.h"

#include "ads/sdk/KestanAdsSdk.h"
#include "host/ads/AdStandIns.h"

using namespace AdStandIns;

namespace {

using ShowResult = KestanAdsSdk::ShowResult;

constexpr AdService Network = AdService::KestanAds;

class PlaceholderContent : public KestanAdsSdk::Content {
public:
    explicit PlaceholderContent(AdType type) : _Type(type) {}

    // The refusal has to be told here; calling Show all the same would end in ShowResult::Failed.
    bool CanBeShown() const override { return FaultOf(Network) != Fault::RefusesToShow; }

    void Show(std::function<void(ShowResult)> onFinish) override {
        // Only onFinish is captured, so the content may be destroyed while its card is still open.
        AdStandIns::Show(Network, _Type, [onFinish](Progress progress) {
            switch (progress) {
                case Progress::Opened: return;
                case Progress::Completed: return onFinish(ShowResult::Finished);
                case Progress::ClosedEarly: return onFinish(ShowResult::Skipped);
                case Progress::Failed: return onFinish(ShowResult::Failed);
            }
        });
    }

private:
    AdType _Type;
};

class KestanAdsStandIn : public KestanAdsSdk {
public:
    bool IsSupported() const override { return true; }
    // The fault is read once here. One that is set later leaves IsInitialized true, but IsReady
    // turns false, because HasAds reads the fault anew.
    void Start(const std::string&, bool) override { _IsInitialized = CanStart(Network); }
    bool IsInitialized() const override { return _IsInitialized; }
    void SetMetaData(const MetaData&) override {}
    bool IsReady(const std::string&) override { return _IsInitialized && HasAds(Network); }

    // The network would know a placement's type from its account. Here the id has to tell.
    std::unique_ptr<Content> GetContent(const std::string& placementId) override {
        // "level-video" gives a video, while "level" or "level-Video" gives a card.
        return std::make_unique<PlaceholderContent>(placementId.ends_with("-video") ? AdType::Video : AdType::Card);
    }

private:
    bool _IsInitialized = false;
};

}  // namespace

void InstallKestanAdsSdk() { *KestanAdsSdk::Installed = std::make_unique<KestanAdsStandIn>(); }
