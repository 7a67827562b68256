#pragma once

#include <type_traits>
#include <vector>

namespace PelmouUtilties::ListExtensionMethods {

/// Appends the elements, converted. A pointer to a base is cast down: null stays null, and one to an object of another
/// type throws std::bad_cast, with the elements before it appended.
template <class Element>
void AddRange(std::vector<Element>& list, const auto& range) {
    for (const auto& element : range) {
        if constexpr (std::is_convertible_v<decltype(element), Element>) {
            list.push_back(element);
        } else {
            list.push_back(element ? &dynamic_cast<std::remove_pointer_t<Element>&>(*element) : nullptr);
        }
    }
}

}  // namespace PelmouUtilties::ListExtensionMethods
