#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/bridge/BridgeManager.h"

namespace Pelmor::Utilities {

class PelmorOSSafeAreaManager_Android;

/// Asks the platform to describe the screen's safe area, which none of them does.
class PelmorOSSafeAreaManager : public BridgeManager<PelmorOSSafeAreaManager, PelmorOSSafeAreaManager_Android> {
public:
    static constexpr std::string_view ObjectName = "PelmorOSSafeAreaManager";

    static std::optional<std::string> RetrieveBounds();

    static inline RunLocal<bool> PelmorOSSafeArea_VerboseLogging;

protected:
    virtual std::optional<std::string> RetrieveBounds_Internal() { return std::nullopt; }
};

class PelmorOSSafeAreaManager_Android : public PelmorOSSafeAreaManager {};

class PelmorOSSafeAreaManager_iOS : public PelmorOSSafeAreaManager {};

}  // namespace Pelmor::Utilities
