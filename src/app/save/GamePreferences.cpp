/*
 * Turns two of a player's option bits into the orientations the screen may rotate to, with one
 * landscape option governing both left and right.
 */
#include "app/save/GamePreferences.h"

#include "engine/device/Device.h"

void GamePreferences::ApplyAutoRotation(Option portrait, Option landscape) const {
    Device::Current().Screen.AutoRotation = {.Portrait = HasOption(portrait),
                                             .PortraitUpsideDown = false,
                                             .LandscapeLeft = HasOption(landscape),
                                             .LandscapeRight = HasOption(landscape)};
}
