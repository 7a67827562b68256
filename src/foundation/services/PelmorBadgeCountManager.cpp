#include "foundation/services/PelmorBadgeCountManager.h"

#include "engine/core/RunLocal.h"

namespace {
RunLocal<PelmorBadgeCountManager> Instance;
}

int PelmorBadgeCountManager::GetBadgeCount() { return Instance->GetBadgeCount_Internal(); }

void PelmorBadgeCountManager::SetBadgeCount(int count) { Instance->SetBadgeCount_Internal(count); }
