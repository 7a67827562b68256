#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/records/RecordJson.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"

/// A kind of component that templates and scenes may name.
struct ComponentType {
    std::unique_ptr<Component> (*Make)();
    void (*Read)(FieldReader& reader, Component& component);
};

/// The component kinds of this run. The engine registers its own; each layer above has a function that registers its.
namespace ComponentRegistry {

void Add(std::string name, ComponentType type);
const ComponentType* Find(std::string_view name);

/// Templates set the fields that T lists in a public `Fields`, if it has one.
template <class T>
void Add(std::string name) {
    const auto make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    const auto read = [](FieldReader& reader, Component& component) { ReadRecord(reader, static_cast<T&>(component)); };
    Add(std::move(name), {make, read});
}

/// The object that a reference names; fails when there is none.
GameObject& ResolveObject(const RecordNode& node);
/// The resource that a path names; fails when it does not load as that kind.
Asset<Resource> ResolveResource(const RecordNode& node, const std::type_info& kind);

}  // namespace ComponentRegistry

/// The path of an object, from the one that carries the field; a component is the first of its kind on that object.
template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(const RecordNode& node, Ref<T>& value) {
        GameObject& object = ComponentRegistry::ResolveObject(node);
        if constexpr (std::same_as<T, GameObject>) {
            value = &object;
        } else {
            value = object.GetComponent<T>();
            if (!value) node.Fail("\"" + node.AsText() + "\" has no component of the kind needed here");
        }
    }
};

/// The path of a resource.
template <class T>
struct FieldCodec<Asset<T>> {
    static void Read(const RecordNode& node, Asset<T>& value) {
        value = AssetCast<T>(ComponentRegistry::ResolveResource(node, typeid(T)));
    }
};
