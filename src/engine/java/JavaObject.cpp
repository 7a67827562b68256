#include "engine/java/JavaObject.h"

#include <fmt/core.h>

JavaValue JavaObject::Invoke(std::string_view method, std::span<const JavaValue> args) const {
    const auto found = _Methods.find(method);
    if (found == _Methods.end()) throw JavaError(fmt::format("{} has no method {}", _ClassName, method));
    return found->second(args);
}

const JavaValue& JavaObject::Field(std::string_view field) const {
    const auto found = _Fields.find(field);
    if (found == _Fields.end()) throw JavaError(fmt::format("{} has no field {}", _ClassName, field));
    return found->second;
}

void JavaObject::DefineRaw(std::string method, Method body) { _Methods[std::move(method)] = std::move(body); }

void JavaObject::SetField(std::string field, JavaValue value) { _Fields[std::move(field)] = std::move(value); }
