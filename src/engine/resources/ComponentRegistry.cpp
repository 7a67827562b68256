/*
 * Maps names to component types and resolves the references that fields hold, turning a failed
 * lookup into an error on the node that named it.
 */
#include "engine/resources/ComponentRegistry.h"

#include <map>

#include "engine/core/RunLocal.h"

namespace {
// std::less<> lets Find search by string_view without building a string.
RunLocal<std::map<std::string, ComponentType, std::less<>>> Types;
}

// A name added again replaces its earlier type.
void ComponentRegistry::Add(std::string name, ComponentType type) { (*Types)[std::move(name)] = type; }

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    const auto found = Types->find(name);
    // Map entries don't move, so the pointer stays valid while other types are added.
    return found == Types->end() ? nullptr : &found->second;
}

GameObject& ComponentRegistry::ResolveObject(const RecordNode& node) {
    GameObject* object = node.Scope() ? node.Scope()->FindObject(node.AsText()) : nullptr;
    // Fail must not return, as the object is dereferenced next.
    if (!object) node.Fail("there is no object \"" + node.AsText() + "\"");
    return *object;
}

Asset<Resource> ComponentRegistry::ResolveResource(const RecordNode& node, const std::type_info& kind) {
    Asset<Resource> resource = Resources::Load(node.AsText(), kind);
    if (!resource) node.Fail("the resource \"" + node.AsText() + "\" is missing, faulty or of another kind");
    return resource;
}
