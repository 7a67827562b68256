#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/records/RecordNode.h"

struct ComponentType;

/// One component of a described object.
struct ComponentDescription {
    /// Fields from one file.
    struct Layer {
        RecordNode Fields;
        /// How far the object lies below the top of that file's template; none in a scene.
        std::optional<int> Depth;
    };

    const ComponentType* Type;
    std::vector<Layer> Layers;  ///< Those of the template that the object starts from come first.
};

/// An object of a template or scene, with the templates that it starts from worked in.
struct ObjectDescription {
    /// `depth` is 0 for the top of a template and none in a scene. Throws RecordError.
    static ObjectDescription Parse(const RecordNode& node, std::optional<int> depth);

    std::string Name;
    bool Active = true;
    int Layer = 0;
    Vector3 Position;
    Vector3 Rotation;
    Vector3 Scale{1};
    std::vector<ComponentDescription> Components;
    std::vector<ObjectDescription> Children;
};

/// Makes objects from descriptions, outside the world, so that a fault leaves nothing half built in it.
class ObjectBuilder {
public:
    /// Throws RecordError.
    static std::vector<std::unique_ptr<GameObject>> Build(std::span<const ObjectDescription> descriptions);

private:
    static std::unique_ptr<GameObject> MakeTree(const ObjectDescription& description);
};
