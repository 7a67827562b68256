#pragma once

#include "engine/scene/Component.h"

/// Marks the root object of a level's scene.
class Level : public Component {};

/// Marks a mesh below a Level that is only there to help with modelling. It is not drawn in play.
class ModellingMesh : public Component {};
