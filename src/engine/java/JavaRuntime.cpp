#include "engine/java/JavaRuntime.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/core/Console.h"
#include "engine/scene/GameObject.h"

JavaRuntime& JavaRuntime::Current() { return Engine::Current().Java(); }

JavaHandle JavaRuntime::FindClass(std::string_view name) const {
    const auto found = _Classes.find(name);
    return found == _Classes.end() ? nullptr : found->second;
}

JavaHandle JavaRuntime::NewObject(std::string_view className, std::span<const JavaValue> args) const {
    const JavaHandle javaClass = FindClass(className);
    return javaClass ? FromJava<JavaHandle>(javaClass->Invoke(JavaObject::Constructor, args)) : nullptr;
}

JavaObject& JavaRuntime::DefineClass(const std::string& name) {
    JavaHandle& javaClass = _Classes[name];
    if (!javaClass) javaClass = std::make_shared<JavaObject>(name);
    return *javaClass;
}

void JavaRuntime::RemoveClass(std::string_view name) { _Classes.erase(std::string(name)); }

void JavaRuntime::SendMessage(std::string objectName, std::string operation, std::string argument) {
    _Messages.push_back({std::move(objectName), std::move(operation), std::move(argument)});
}

void JavaRuntime::DeliverMessages() {
    if (_Messages.empty()) return;
    for (const Message& message : std::exchange(_Messages, {})) {
        GameObject* receiver = GameObject::Find(message.ObjectName);
        if (!receiver || !receiver->SendMessage(message.Operation, message.Argument)) {
            Console::Error(
                fmt::format("The message {} to \"{}\" has no receiver", message.Operation, message.ObjectName));
        }
    }
}
