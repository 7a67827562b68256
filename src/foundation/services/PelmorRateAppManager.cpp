#include "foundation/services/PelmorRateAppManager.h"

#include "foundation/bridge/PelmorAndroidUtilities.h"

void PelmorRateAppManager::AskForReviewNow(const std::string& title, const std::string& message,
                                           const std::string& appID, RatePlatformStore platformStore) {
    GetInstance().AskForReviewNow_Internal({title, message, appID, platformStore});
}

void PelmorRateAppManager::AskForReview(int checkCount, int hoursBetween, const std::string& title,
                                        const std::string& message, const std::string& appID,
                                        RatePlatformStore platformStore) {
    GetInstance().AskForReview_Internal(checkCount, hoursBetween, {title, message, appID, platformStore});
}

PelmorRateAppManager_Android::PelmorRateAppManager_Android()
    : _RateAppClass(PelmorAndroidUtilities::GetAndroidJavaClass("com.pelmor.pelmorutilities.PelmorAndroidRateApp")) {}

void PelmorRateAppManager_Android::AskForReviewNow_Internal(const Prompt& prompt) {
    if (!_RateAppClass) return;
    _RateAppClass->Call("AskForReviewNow", prompt.Title, prompt.Message, prompt.AppID, prompt.IsAmazon());
}

void PelmorRateAppManager_Android::AskForReview_Internal(int checkCount, int hoursBetween, const Prompt& prompt) {
    if (!_RateAppClass) return;
    _RateAppClass->Call("AskForReview", prompt.Title, prompt.Message, prompt.AppID, prompt.IsAmazon(), checkCount,
                        hoursBetween);
}
