#pragma once

namespace Pelmor::Utilities::DictionaryExtensions {

/// A map with the same keys and a clone of every value. The map may hold the values themselves or pointers to them.
template <class Map>
Map DeepCopyCloneable(const Map& map) {
    Map copy;
    for (const auto& [key, value] : map) {
        if constexpr (requires(typename Map::mapped_type pointer) { pointer->Clone(); }) {
            copy[key] = value->Clone();
        } else {
            copy[key] = value.Clone();
        }
    }
    return copy;
}

}  // namespace Pelmor::Utilities::DictionaryExtensions
