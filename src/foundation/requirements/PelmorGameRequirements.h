#pragma once

#include <string_view>

#include "foundation/requirements/PelmorRequirements.h"
#include "foundation/requirements/PelmorRequirementsMinMaxPairs.h"

namespace Pelmor::Utilities {

/// The base for a game that adds rules of its own to the four common ones.
class PelmorGameRequirements : public PelmorRequirements {
public:
    using PelmorRequirements::PelmorRequirements;

    void Clear() override;
    std::string GetDescription() const override { return "Pelmor Game Requirements"; }
    bool HasRequirements() const override { return PelmorRequirements::HasRequirements() || HasGameRequirements(); }

protected:
    virtual void ClearGameRequirements() {}
    virtual bool HasGameRequirements() const { return false; }

    /// Leaves out a pair that is not enabled. Throws JSONError when the key is taken.
    static void WriteMinMaxIntPairToDictionary(JSONObject& dict, std::string_view key,
                                               const PelmorRequirementsMinMaxIntPair& pair);
    /// Clears the pair, and answers whether the key is there. Throws JSONError when it holds no object.
    static bool ReadMinMaxIntPairFromDictionary(const JSONObject& dict, std::string_view key,
                                                PelmorRequirementsMinMaxIntPair& pair);
};

}  // namespace Pelmor::Utilities
