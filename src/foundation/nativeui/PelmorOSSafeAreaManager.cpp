/*
 * Answers with no bounds, since neither platform class overrides RetrieveBounds_Internal.
 */
#include "foundation/nativeui/PelmorOSSafeAreaManager.h"

namespace Pelmor::Utilities {

std::optional<std::string> PelmorOSSafeAreaManager::RetrieveBounds() { return GetInstance().RetrieveBounds_Internal(); }

}  // namespace Pelmor::Utilities
