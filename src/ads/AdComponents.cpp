/*
 * Registers the ad component under a string equal to its class name.
 */
#include "ads/AdComponents.h"

#include "ads/glue/TL_AdManager.h"
#include "engine/resources/ComponentRegistry.h"

void RegisterAdComponents() { ComponentRegistry::Add<TL_AdManager>("TL_AdManager"); }
