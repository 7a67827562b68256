#pragma once

#include <string>
#include <string_view>

#include "engine/java/JavaObject.h"
#include "foundation/bridge/BridgeManager.h"

enum class RatePlatformStore { Default = 0, AndroidGooglePlay = 1, AndroidAmazon = 2 };

class PelmorRateAppManager_Android;

/// Asks the player to rate the application in its store.
class PelmorRateAppManager : public BridgeManager<PelmorRateAppManager, PelmorRateAppManager_Android> {
public:
    static constexpr std::string_view ObjectName = "PelmorRateAppManager";

    static void AskForReviewNow(const std::string& title, const std::string& message, const std::string& appID,
                                RatePlatformStore platformStore);
    /// Asks only after that many calls, and no sooner than that many hours after it last asked.
    static void AskForReview(int checkCount, int hoursBetween, const std::string& title, const std::string& message,
                             const std::string& appID, RatePlatformStore platformStore);

protected:
    struct Prompt {
        bool IsAmazon() const { return Store == RatePlatformStore::AndroidAmazon; }

        std::string Title, Message, AppID;
        RatePlatformStore Store;
    };

    virtual void AskForReviewNow_Internal(const Prompt& /*prompt*/) {}
    virtual void AskForReview_Internal(int /*checkCount*/, int /*hoursBetween*/, const Prompt& /*prompt*/) {}
};

class PelmorRateAppManager_Android : public PelmorRateAppManager {
public:
    PelmorRateAppManager_Android();

private:
    void AskForReviewNow_Internal(const Prompt& prompt) override;
    void AskForReview_Internal(int checkCount, int hoursBetween, const Prompt& prompt) override;

    JavaHandle _RateAppClass;
};

class PelmorRateAppManager_iOS : public PelmorRateAppManager {};
