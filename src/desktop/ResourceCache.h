#pragma once

#include <memory>
#include <unordered_map>

#include "engine/resources/Resource.h"

/// What the renderer or the sound output has made of each resource, kept for as long as the resource lives.
template <class T>
class ResourceCache {
public:
    /// Makes a T of the resource and the further arguments, the first time.
    template <class R, class... Args>
    T& Get(const R& resource, Args&&... args) {
        Entry& entry = _Entries[&resource];
        if (entry.Owner.expired()) {
            entry.Value.reset();
            entry.Value = std::make_unique<T>(resource, std::forward<Args>(args)...);
            entry.Owner = resource.shared_from_this();
        }
        return *entry.Value;
    }

    /// Lets go of what was made of resources that are gone.
    void Sweep() {
        std::erase_if(_Entries, [](const auto& entry) { return entry.second.Owner.expired(); });
    }
    void Clear() { _Entries.clear(); }

private:
    struct Entry {
        std::weak_ptr<const Resource> Owner;
        std::unique_ptr<T> Value;
    };

    std::unordered_map<const Resource*, Entry> _Entries;
};
