/*
 * Declares a static front for toasts and the platform classes behind it; ShowToast calls
 * ShowToast_Internal on the shared instance.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/java/JavaObject.h"
#include "foundation/bridge/BridgeManager.h"

namespace Pelmor::Utilities {

class PelmorToastManager_Android;

/// A short message over the screen, which goes away by itself.
class PelmorToastManager : public BridgeManager<PelmorToastManager, PelmorToastManager_Android> {
public:
    static constexpr std::string_view ObjectName = "PelmorToastManager";
    static constexpr std::string_view LogChannel = "Toast";

    static PelmorToastManager& Instance() { return GetInstance(); }
    static void ShowToast(const std::string& message, bool isLong) { Instance().ShowToast_Internal(message, isLong); }

protected:
    // Not an empty default: it logs an error, so a platform without an override reports each toast
    // it cannot show.
    virtual void ShowToast_Internal(const std::string& message, bool isLong);
};

class PelmorToastManager_Android : public PelmorToastManager {
public:
    PelmorToastManager_Android();

private:
    void ShowToast_Internal(const std::string& message, bool isLong) override;

    JavaHandle PelmorToastClass;
};

// Inherits the version that logs an error, so no toast appears here.
class PelmorToastManager_iOS : public PelmorToastManager {};

}  // namespace Pelmor::Utilities
