/*
 * Gives the Java runtime a handful of system classes, built from C++ functions. The constructors
 * return objects that keep their content in State, as map entries or array elements, while an
 * Integer holds its value inside its intValue method. Maps and arrays get no methods for reading
 * here, so C++ code that wants their content takes it from State.
 */
#include "host/SystemStandIn.h"

#include <algorithm>

#include "engine/java/JavaRuntime.h"

namespace {

/// The same that DeviceFacts::OperatingSystem names.
constexpr std::string_view AndroidRelease = "13";

JavaHandle NewInteger(int32_t value) {
    auto integer = std::make_shared<JavaObject>("java.lang.Integer");
    integer->Define("intValue", [value] { return value; });
    return integer;
}

JavaHandle NewHashMap() {
    auto map = std::make_shared<JavaObject>("java.util.HashMap");
    // The pointer holds only while State keeps this very value; assigning another would leave
    // "put" with a dangling one. Capturing the shared map instead would make it own itself, and it
    // would never be freed.
    auto* entries = &map->State.emplace<JavaMapEntries>();
    map->Define("put", [entries](const std::string& key, const JavaValue& value) {
        const auto held = std::ranges::find(*entries, key, &JavaMapEntries::value_type::first);
        if (held == entries->end()) {
            entries->emplace_back(key, value);
        } else {
            // A known key keeps its place: after putting a, b and a again, a still comes first,
            // with the new value.
            held->second = value;
        }
    });
    return map;
}

JavaHandle NewArray(const JavaHandle& elementClass, int32_t length) {
    if (!elementClass || length < 0) throw JavaError("A Java array needs a class and a length");
    auto array = std::make_shared<JavaObject>(elementClass->ClassName() + "[]");
    // Parentheses make `length` default values, and a length of 0 gives an empty array.
    array->State = JavaArrayElements(length);
    return array;
}

void SetArrayElement(const JavaHandle& array, int32_t index, const JavaValue& value) {
    // any_cast gives null when State holds something else, so an object that is no array ends in
    // the same error as a bad index.
    auto* elements = array ? std::any_cast<JavaArrayElements>(&array->State) : nullptr;
    if (!elements || index < 0 || index >= std::ssize(*elements)) throw JavaError("No such element of a Java array");
    (*elements)[index] = value;
}

}  // namespace

void InstallSystemClasses(JavaRuntime& java) {
    const std::string constructor(JavaObject::Constructor);
    java.DefineClass("java.lang.String");
    java.DefineClass("java.lang.Integer").Define(constructor, NewInteger);
    java.DefineClass("java.util.HashMap").Define(constructor, NewHashMap);
    JavaObject& arrays = java.DefineClass("java.lang.reflect.Array");
    arrays.Define("newInstance", NewArray);
    arrays.Define("set", SetArrayElement);

    java.DefineClass("android.os.Build$VERSION").SetField("RELEASE", std::string(AndroidRelease));

    const JavaObject& activityClass = java.DefineClass("com.pelmor.pelmorutilities.PelmorUtilitiesActivity");
    java.DefineClass(std::string(JavaRuntime::PlayerClassPath))
        .SetField("currentActivity", std::make_shared<JavaObject>(activityClass.ClassName()));
}
