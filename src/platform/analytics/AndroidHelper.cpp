/*
 * Copies analytics parameters into Java collections through the Java runtime wrapper. Key and
 * value pairs go through PutPairs into a HashMap, and single lists go through ToArray into a Java
 * array; both turn each value into a Java object first. The functions for whole events and user
 * attributes read the paired lists of Parameters and pass them to the same helpers. Nothing is
 * kept between calls.
 */
#include "platform/analytics/AndroidHelper.h"

#include <algorithm>

#include "engine/java/JavaRuntime.h"
#include "foundation/log/PelmorAssert.h"

using namespace Pelmor::Analytics;

namespace AndroidHelper {
namespace {

constexpr std::string_view StringClass = "java.lang.String";
constexpr std::string_view IntegerClass = "java.lang.Integer";

// An empty handle becomes an exception here, so callers can use the result without a check.
JavaHandle RequireClass(std::string_view name) {
    JavaHandle found = JavaRuntime::Current().FindClass(name);
    if (!found) throw JavaError("There is no Java class " + std::string(name));
    return found;
}

JavaHandle New(std::string_view className, const auto&... arguments) {
    return RequireClass(className)->Call<JavaHandle>(JavaObject::Constructor, arguments...);
}

JavaHandle NewHashMap() { return New("java.util.HashMap"); }

JavaValue Boxed(const std::string& text) { return text; }
// A HashMap and an Integer array hold objects, so an int has to be wrapped. Both overloads must
// stand above the templates that call them, because argument-dependent lookup would not find them
// later for an int or a std::string.
JavaValue Boxed(int number) { return New(IntegerClass, number); }

template <class Value>
void PutPairs(const JavaHandle& map, Texts keys, std::span<const Value> values, size_t count) {
    // The smallest of the three bounds wins, so no index runs past either span: a count of 5 with
    // 3 keys and 2 values puts 2 pairs. A repeated key keeps its last value.
    for (size_t i = 0; i < std::min({count, keys.size(), values.size()}); ++i) {
        map->Call("put", keys[i], Boxed(values[i]));
    }
}

template <class Value>
JavaHandle ToHashMap(Texts keys, std::span<const Value> values, size_t length, size_t max) {
    PelmorAssert::Code(keys.size() == values.size(), "mismatched arrays");
    PelmorAssert::Code(length <= keys.size(), "inLength is larger than arrays");
    JavaHandle map = NewHashMap();
    PutPairs(map, keys, values, std::min(length, max));
    return map;
}

template <class Value>
JavaHandle ToArray(std::string_view elementClass, std::span<const Value> values, size_t count) {
    const JavaHandle reflection = RequireClass("java.lang.reflect.Array");
    // Java lengths and indexes are int, hence the casts. Places beyond the given values stay null:
    // a count of 4 with 2 values leaves the last two null.
    auto array = reflection->Call<JavaHandle>("newInstance", RequireClass(elementClass), static_cast<int>(count));
    for (size_t i = 0; i < std::min(count, values.size()); ++i) {
        reflection->Call("set", array, static_cast<int>(i), Boxed(values[i]));
    }
    return array;
}

JavaArrays ToArrays(const Parameters& parameters) {
    const auto attribs = parameters.AttribToArray();
    const auto metrics = parameters.MetricToArray();
    const size_t attribCount = attribs.Keys.size(), metricCount = metrics.Keys.size();
    return {.AttribKeys = StringArray(attribs.Keys, attribCount),
            .AttribValues = StringArray(attribs.Values, attribCount),
            .MetricKeys = StringArray(metrics.Keys, metricCount),
            .MetricValues = IntArray(metrics.Values, metricCount),
            .AttribCount = attribCount,
            .MetricCount = metricCount};
}

// The limit holds for each kind separately: a max of 5 with 8 attributes and 3 metrics puts 5 and
// 3. Attributes go first, so when both handles name one map, a metric replaces an attribute with
// the same key.
void PutAsTexts(const JavaMaps& maps, const Parameters& parameters, size_t max) {
    const auto attribs = parameters.AttribToArray();
    const auto metrics = parameters.MetricToArray();
    // The span given to PutPairs only views these strings, so they must live until that call is
    // done.
    std::vector<std::string> metricTexts;
    for (const int value : metrics.Values) metricTexts.push_back(std::to_string(value));
    PutPairs(maps.Attribs, attribs.Keys, attribs.Values, max);
    PutPairs(maps.Metrics, metrics.Keys, Texts(metricTexts), max);
}

}  // namespace

JavaHandle DualArrayToHashMap(Texts keys, Texts values, size_t length, size_t max) {
    return ToHashMap(keys, values, length, max);
}

JavaHandle DualArrayToHashMap(Texts keys, std::span<const int> values, size_t length, size_t max) {
    return ToHashMap(keys, values, length, max);
}

JavaHandle StringArray(Texts array, size_t count) { return ToArray(StringClass, array, count); }

JavaHandle IntArray(std::span<const int> array, size_t count) { return ToArray(IntegerClass, array, count); }

JavaArrays EventToArrarys(const Event& event) { return ToArrays(event); }

JavaArrays UserAttribToArrarys(const UserAttributes& attrib) { return ToArrays(attrib); }

JavaHandle EventToHashMap_StringString(const Event& event, size_t max) {
    JavaHandle map = NewHashMap();
    PutAsTexts({map, map}, event, max);
    return map;
}

JavaMaps AttributesToHashMap_StringString(const UserAttributes& attrib, size_t max, bool combine) {
    JavaMaps maps{NewHashMap(), NewHashMap()};
    // When combined, the returned Metrics map is a new one left empty, not a null handle.
    PutAsTexts({maps.Attribs, combine ? maps.Attribs : maps.Metrics}, attrib, max);
    return maps;
}

}  // namespace AndroidHelper
