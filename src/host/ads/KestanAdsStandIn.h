#pragma once

/// A KestanAds SDK that has a placeholder ready in every placement.
void InstallKestanAdsSdk();
