#pragma once

#include <memory>
#include <optional>

struct Device;
class JavaRuntime;
class Scheduler;
class World;

/// One run of the program on one device. Only one exists at a time, and everything but Signal belongs to its thread.
/// Destroying it destroys every scene object and resets every RunLocal.
///
/// A frame goes in this order:
///   - the clock advances and the device's input is taken;
///   - messages from the Java side are delivered;
///   - asynchronous scene and resource loads complete;
///   - the user interface takes its touches;
///   - OnStart of the components enabled for the first time, then OnUpdate, both in the order of enabling;
///   - timed calls, then the routines that wait for this frame or this time;
///   - the routines that wait for the end of the frame;
///   - objects marked by Destroy are destroyed.
/// Whatever a callback, routine or message handler throws is logged, and the frame goes on.
class Engine {
public:
    explicit Engine(Device& device);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Throws when no engine is running.
    static Engine& Current();
    static bool IsRunning();

    void Frame(float deltaTime);

    /// Sends OnApplicationPause to every created component of an active object.
    void NotifyPause(bool paused);
    /// Sends OnApplicationQuit in the same way, the first time only.
    void NotifyQuit();

    /// Asks the program's loop to send the quit notice and end with this status. The first request holds.
    void RequestQuit(int exitStatus = 0);
    std::optional<int> RequestedExitStatus() const { return _ExitStatus; }

    Device& GetDevice() const { return _Device; }
    JavaRuntime& Java() const { return *_Java; }
    World& GetWorld() const { return *_World; }
    Scheduler& GetScheduler() const { return *_Scheduler; }

private:
    Device& _Device;
    std::unique_ptr<JavaRuntime> _Java;
    std::unique_ptr<Scheduler> _Scheduler;
    std::unique_ptr<World> _World;
    std::optional<int> _ExitStatus;
    bool _HasQuit = false;
};
