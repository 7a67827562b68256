#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/java/JavaObject.h"

/// Notes the calls of some methods of a Java class, in place of what they did.
class JavaCalls {
public:
    JavaCalls(const std::string& className, std::initializer_list<const char*> methods, const JavaValue& answer = {});
    JavaCalls(const JavaCalls&) = delete;

    /// Those since the last time, each as `Method("text", 3, 0.5f, true)`.
    std::vector<std::string> Take();

private:
    std::vector<std::string> _Calls;
};
