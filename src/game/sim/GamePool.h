#pragma once

#include <string_view>
#include <vector>

#include "engine/resources/ObjectTemplate.h"
#include "engine/scene/GameObject.h"
#include "foundation/log/PelmorAssert.h"
#include "foundation/text/CompositeFormat.h"

/// Pools of world objects, made once and kept for the run. A member is free while its object is inactive.
namespace GamePool {

/// Empty, with an assertion, when the template is missing or has no T. `kind` is T's name, for that assertion.
template <class T>
std::vector<T*> Create(const Asset<ObjectTemplate>& prefab, size_t size, std::string_view kind) {
    if (!prefab) {
        PelmorAssert::Code("Null prefab to GamePool");
        return {};
    }
    if (!prefab->Prototype().GetComponent<T>()) {
        PelmorAssert::Code(CompositeFormat("Prefab {0} does not contain component {1}", prefab->Name(), kind));
        return {};
    }
    std::vector<T*> pool;
    while (pool.size() < size) {
        GameObject& object = prefab->Instantiate();
        // Even from an inactive template, its components must be created now and not at its first spawn.
        object.SetActive(true);
        object.SetActive(false);
        pool.push_back(object.GetComponent<T>());
    }
    return pool;
}

template <class T>
std::vector<std::vector<T*>> CreateMulti(size_t size) {
    return std::vector<std::vector<T*>>(size);
}

/// The first free member; none when all are in play.
template <class T>
T* New(const std::vector<T*>& pool) {
    for (T* member : pool) {
        if (!member->Object().ActiveInHierarchy()) return member;
    }
    return nullptr;
}

}  // namespace GamePool
