/*
 * Parses a template once, builds a prototype from the description, and builds each later copy from
 * that same description.
 */
#include "engine/resources/ObjectTemplate.h"

#include "engine/resources/ObjectDescription.h"
#include "engine/scene/World.h"

ObjectTemplate::ObjectTemplate(std::string path, std::string_view json) {
    Path = std::move(path);
    const RecordNode top = RecordNode::Parse(json);
    _Description = std::make_unique<ObjectDescription>(ObjectDescription::Parse(top, 0));
    // Name() is taken from Path, which is why Path is set first.
    if (!top.Find("Name")) _Description->Name = Name();
    _Prototype = std::move(ObjectBuilder::Build({_Description.get(), 1}).front());
}

ObjectTemplate::~ObjectTemplate() = default;

GameObject& ObjectTemplate::Instantiate(GameObject* parent) const {
    auto trees = ObjectBuilder::Build({_Description.get(), 1});
    // Moving the owning pointers leaves the object where it is, so this reference outlasts the
    // move.
    GameObject& copy = *trees.front();
    World::Current().Add(std::move(trees), parent);
    return copy;
}
