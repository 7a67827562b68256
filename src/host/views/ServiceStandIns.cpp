/*
 * Answers the permission and rating calls with no system service behind them. AskForReview counts
 * calls and hours before it passes on to AskForReviewNow, which shows the dialog without any such
 * test. Both use _Rating, so a direct prompt also restarts the wait between prompts.
 */
#include "host/views/ServiceStandIns.h"

#include "engine/core/Console.h"
#include "engine/core/DateTime.h"
#include "engine/core/RunLocal.h"
#include "engine/java/JavaRuntime.h"
#include "host/views/NativeDialog.h"

namespace {

// The position of "Rate" among the Choices in AskForReviewNow; the two must stay in step.
constexpr size_t RateChoice = 0;

struct RatingHistory {
    int Checks = 0;
    DateTime LastAsked;
    bool HasRated = false;
};

RunLocal<RatingHistory> _Rating;

void AskForReviewNow(const std::string& title, const std::string& message, const std::string& appID,
                     bool /*isAmazon*/) {
    const auto answer = [appID](std::optional<size_t> choice) {
        // A cancellation comes as an empty choice, which also differs from RateChoice and is
        // treated like "Not now".
        if (choice != RateChoice) return;
        _Rating->HasRated = true;
        Console::Info("The player would rate " + appID + ", but there is no store here");
    };
    _Rating->LastAsked = DateTime::UtcNow();
    NativeDialog::Show({.Title = title,
                        .Message = message,
                        .Choices = {"Rate", "Not now"},
                        .MarkedChoice = RateChoice,
                        .IsCancelable = true,
                        .OnAnswer = answer});
}

void AskForReview(const std::string& title, const std::string& message, const std::string& appID, bool isAmazon,
                  int32_t checkCount, int32_t hoursBetween) {
    const double hoursSinceAsked = (DateTime::UtcNow() - _Rating->LastAsked).TotalSeconds() / 3600;
    // The increment stands first so that every call counts. With checkCount 3 and hoursBetween 24,
    // the third call can ask, and a fourth one 10 hours later cannot. Checks is not reset, so
    // after a prompt only the hours hold back the next, until the player has rated.
    if (++_Rating->Checks >= checkCount && hoursSinceAsked >= hoursBetween && !_Rating->HasRated) {
        AskForReviewNow(title, message, appID, isAmazon);
    }
}

}  // namespace

void InstallServiceClasses(JavaRuntime& java) {
    java.DefineClass("com.pelmor.pelmorutilities.PelmorAndroidPermissionsActivity").Define("RequestPermissions", [] {
        Console::Info("No permissions are needed here");
    });
    JavaObject& rating = java.DefineClass("com.pelmor.pelmorutilities.PelmorAndroidRateApp");
    rating.Define("AskForReviewNow", AskForReviewNow);
    rating.Define("AskForReview", AskForReview);
}
