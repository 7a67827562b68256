#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/core/Signal.h"
#include "engine/resources/Resource.h"

/// A load that completes at the start of the next frame, or at once when the resource is already in memory.
struct ResourceRequest {
    float Progress() const { return IsDone ? 1.0f : 0.0f; }

    std::string Path;
    bool IsDone = false;
    Asset<Resource> Result;
    Signal<const ResourceRequest&> Completed;  ///< Not raised for a request that was done at once.
};

/// The files under content/resources, by their path without an extension; the extension tells the kind. A resource is
/// read once and shared. A missing one is none; a faulty one is none too, with an error line that names file and place.
namespace Resources {

/// Whatever kind lies at the path.
Asset<Resource> Load(std::string_view path);
Asset<Resource> Load(std::string_view path, const std::type_info& kind);

template <class T>
Asset<T> Load(std::string_view path) {
    return AssetCast<T>(Load(path, typeid(T)));
}

std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path);

/// Releases the resources that nothing refers to any more.
void UnloadUnused();

/// The engine's step that completes the asynchronous loads.
void CompleteRequests();

}  // namespace Resources
