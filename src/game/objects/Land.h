#pragma once

#include "game/objects/SceneObject.h"

/// A level's coastline: its collision regions are the land. Its object, or a child, carries the box that encloses the
/// level.
class Land : public SceneObject {};
