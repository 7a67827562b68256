/*
 * Puts recorders in place of a Java class's methods. Each recorder turns its arguments into text,
 * notes the call and returns the one fixed answer; a test later takes the notes.
 */
#include "support/JavaCalls.h"

#include <utility>

#include <fmt/format.h>

#include "engine/java/JavaRuntime.h"

namespace {

// The last overload serves the kinds of value that have none of their own; an exact overload is
// preferred to it.
struct Describe {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(float number) const { return fmt::format("{}f", number); }
    std::string operator()(const std::string& text) const { return '"' + text + '"'; }
    std::string operator()(const JavaHandle& object) const { return object ? object->ClassName() : "null"; }
    std::string operator()(const auto& value) const { return fmt::format("{}", value); }
};

}  // namespace

JavaCalls::JavaCalls(const std::string& className, std::initializer_list<const char*> methods,
                     const JavaValue& answer) {
    for (const char* method : methods) {
        // The recorder keeps this object's address, so the object must outlive the calls.
        JavaRuntime::Current().DefineClass(className).DefineRaw(method, [this, method, answer](auto args) {
            std::vector<std::string> texts;
            for (const JavaValue& arg : args) texts.push_back(std::visit(Describe(), arg));
            _Calls.push_back(fmt::format("{}({})", method, fmt::join(texts, ", ")));
            return answer;
        });
    }
}

// Leaves an empty list behind, so that the next Take starts afresh.
std::vector<std::string> JavaCalls::Take() { return std::exchange(_Calls, {}); }
