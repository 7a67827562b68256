#pragma once

#include <optional>
#include <string>

#include "foundation/log/PelmorAssert.h"
#include "foundation/serialization/SerializationSurrogates.h"

/// A deep copy of one of the game's records; none, with an assertion, when it cannot be made.
template <Record T>
std::optional<T> CopyRecord(const T& record) {
    try {
        return DeepCopy(record);
    } catch (const SerializationError& error) {
        PelmorAssert::Code(std::string("Failed to copy game settings.\n ") + error.what());
        return std::nullopt;
    }
}
