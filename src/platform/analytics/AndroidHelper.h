#pragma once

#include <span>
#include <string>

#include "engine/java/JavaObject.h"
#include "platform/analytics/Event.h"

/// Analytics parameters as Java maps and arrays. Throws JavaError when Java's own classes are missing.
namespace AndroidHelper {

using Texts = std::span<const std::string>;

/// A record as four Java arrays.
struct JavaArrays {
    JavaHandle AttribKeys, AttribValues, MetricKeys, MetricValues;
    size_t AttribCount = 0, MetricCount = 0;
};

struct JavaMaps {
    JavaHandle Attribs, Metrics;
};

/// A java.util.HashMap of the first `length` pairs, but no more than `max`.
JavaHandle DualArrayToHashMap(Texts keys, Texts values, size_t length, size_t max);
JavaHandle DualArrayToHashMap(Texts keys, std::span<const int> values, size_t length, size_t max);

/// An array of that length, filled with the first elements.
JavaHandle StringArray(Texts array, size_t count);
JavaHandle IntArray(std::span<const int> array, size_t count);

JavaArrays EventToArrarys(const Pelmor::Analytics::Event& event);
JavaArrays UserAttribToArrarys(const Pelmor::Analytics::UserAttributes& attrib);

/// Up to `max` attributes and as many metrics, the metrics as decimal texts.
JavaHandle EventToHashMap_StringString(const Pelmor::Analytics::Event& event, size_t max);
/// When they are combined, the metrics go into the attributes' map.
JavaMaps AttributesToHashMap_StringString(const Pelmor::Analytics::UserAttributes& attrib, size_t max, bool combine);

}  // namespace AndroidHelper
