#pragma once

/// Lets scenes name the ad layer's component, TL_AdManager.
void RegisterAdComponents();
