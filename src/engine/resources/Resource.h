#pragma once

#include <memory>
#include <string>
#include <string_view>

/// Something loaded from the content folder, or built in memory in its likeness. It doesn't change once it is shared.
class Resource : public std::enable_shared_from_this<Resource> {
public:
    virtual ~Resource() = default;

    /// The last piece of the path.
    std::string Name() const { return std::string(NameView()); }
    std::string_view NameView() const { return std::string_view(Path).substr(Path.rfind('/') + 1); }

    std::string Path;  ///< Below the resource folder, without an extension.
};

template <class T>
using Asset = std::shared_ptr<const T>;

/// None when the resource is of another kind.
template <class T>
Asset<T> AssetCast(const Asset<Resource>& resource) {
    return std::dynamic_pointer_cast<const T>(resource);
}

/// A file's bytes as they stand: .json, .txt or .bytes.
class TextAsset : public Resource {
public:
    std::string Text;
};
