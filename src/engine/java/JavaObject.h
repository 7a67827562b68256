#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

class JavaObject;

/// A handle of a Java class or object; null for none.
using JavaHandle = std::shared_ptr<JavaObject>;
/// What crosses the interop. The first alternative is Java's null, and the result of a void method.
using JavaValue = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, JavaHandle>;

/// A member that doesn't exist, or a value of the wrong type.
class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A null reads as the empty text or as no handle.
template <class T>
T FromJava(const JavaValue& value) {
    if constexpr (std::is_same_v<T, JavaValue>) {
        return value;
    } else {
        if (const T* held = std::get_if<T>(&value)) return *held;
        if (std::is_class_v<T> && std::holds_alternative<std::monostate>(value)) return T();
        throw JavaError("A Java value is not of the expected type");
    }
}

/// A Java object, or a class, whose methods and fields are then the static ones. The program calls it by member name;
/// the host defines what the members do.
class JavaObject {
public:
    using Method = std::function<JavaValue(std::span<const JavaValue>)>;

    /// The method of a class that JavaRuntime::NewObject calls; it answers the new object.
    static constexpr std::string_view Constructor = "<init>";

    explicit JavaObject(std::string className) : _ClassName(std::move(className)) {}

    const std::string& ClassName() const { return _ClassName; }

    template <class Result = void, class... Args>
    Result Call(std::string_view method, Args&&... args) const {
        const JavaValue values[] = {JavaValue(std::forward<Args>(args))..., JavaValue()};
        [[maybe_unused]] const JavaValue result = Invoke(method, {values, sizeof...(Args)});
        if constexpr (!std::is_void_v<Result>) return FromJava<Result>(result);
    }
    JavaValue Invoke(std::string_view method, std::span<const JavaValue> args) const;

    template <class T>
    T Get(std::string_view field) const {
        return FromJava<T>(Field(field));
    }
    const JavaValue& Field(std::string_view field) const;

    /// Defines or replaces a method, from a callable whose parameters and result are types that JavaValue holds.
    void Define(std::string method, auto callable) { DefineRaw(std::move(method), Adapt(std::function(callable))); }
    /// For a method that takes several forms of arguments.
    void DefineRaw(std::string method, Method body);
    void SetField(std::string field, JavaValue value);

    std::any State;  ///< The host's own, such as the entries of a hash map.

private:
    template <class Result, class... Args>
    static Method Adapt(std::function<Result(Args...)> body) {
        return [body](std::span<const JavaValue> args) {
            if (args.size() != sizeof...(Args)) throw JavaError("A Java method got the wrong number of arguments");
            return Apply(body, args, std::index_sequence_for<Args...>());
        };
    }

    template <class Result, class... Args, size_t... Index>
    static JavaValue Apply(const std::function<Result(Args...)>& body, [[maybe_unused]] std::span<const JavaValue> args,
                           std::index_sequence<Index...>) {
        if constexpr (std::is_void_v<Result>) {
            body(FromJava<std::decay_t<Args>>(args[Index])...);
            return {};
        } else {
            return body(FromJava<std::decay_t<Args>>(args[Index])...);
        }
    }

    std::string _ClassName;
    std::map<std::string, Method, std::less<>> _Methods;
    std::map<std::string, JavaValue, std::less<>> _Fields;
};
