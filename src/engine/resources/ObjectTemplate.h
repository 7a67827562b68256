#pragma once

#include <memory>
#include <string_view>

#include "engine/resources/Resource.h"

class GameObject;
struct ObjectDescription;

/// A tree of scene objects to make copies of: a .template.json file, as docs/content.md describes it. It is built once
/// when it is loaded, so that a template that loads is known to be sound.
class ObjectTemplate : public Resource {
public:
    /// Throws RecordError.
    ObjectTemplate(std::string path, std::string_view json);
    ~ObjectTemplate() override;

    /// A new copy, named as the template says or else after its file. If it is active, its components are created
    /// before this returns.
    GameObject& Instantiate(GameObject* parent = nullptr) const;

    /// A copy that is in no scene and never runs, to look at what the template holds.
    const GameObject& Prototype() const { return *_Prototype; }
    const ObjectDescription& Description() const { return *_Description; }

private:
    std::unique_ptr<ObjectDescription> _Description;
    std::unique_ptr<GameObject> _Prototype;
};
