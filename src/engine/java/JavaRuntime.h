#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/java/JavaObject.h"

/// The Java side of the device, as far as the program sees it: classes by their full name, and text messages back.
class JavaRuntime {
public:
    /// The engine's own player class, whose static field "currentActivity" holds the running activity.
    static constexpr std::string_view PlayerClassPath = "com.kestan.player.KestanPlayer";

    /// That of the running engine.
    static JavaRuntime& Current();

    /// None when there is no such class.
    JavaHandle FindClass(std::string_view name) const;
    /// None when there is no such class; throws JavaError when it has no fitting constructor.
    JavaHandle NewObject(std::string_view className, std::span<const JavaValue> args = {}) const;

    /// The class of that name, made empty if it is new.
    JavaObject& DefineClass(const std::string& name);
    void RemoveClass(std::string_view name);

    /// Calls an exposed operation of the named scene object at the start of the next frame. When there is no receiver,
    /// an error line says so.
    void SendMessage(std::string objectName, std::string operation, std::string argument);
    /// The engine's step that delivers the messages.
    void DeliverMessages();

private:
    struct Message {
        std::string ObjectName, Operation, Argument;
    };

    std::map<std::string, JavaHandle, std::less<>> _Classes;
    std::vector<Message> _Messages;
};
