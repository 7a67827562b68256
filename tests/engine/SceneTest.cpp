/*
 * Checks the life of objects and components: the order of callbacks, routines, timed calls,
 * errors, references, lookup, messages from the Java side and a restart. Probe appends a word to
 * Trace for whatever happens to it, and TakeTrace returns the text and empties it, so each
 * comparison covers what has happened since the one before. Frames pass just when a test asks for
 * them. Most tests begin with a probe that has already started, to keep its first callbacks out of
 * the trace.
 */
#include "engine/core/RunLocal.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "engine/java/JavaRuntime.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/ObjectTemplate.h"
#include "support/EngineTest.h"

namespace {

// Belongs to one run of the engine; ANewRunStartsAfresh shows that such a value returns to its
// initial state on a restart.
RunLocal<std::string> Trace;

std::string TakeTrace() { return std::exchange(*Trace, ""); }

/// Notes each of its callbacks as "<object>.<callback>".
class Probe : public Component {
public:
    // The exposed names are what CallRepeating, CallAfter and SendMessage use to reach a
    // component.
    Probe() {
        Expose("Tick", [this] { Note("tick"); });
        Expose("Hear", [this](const std::string& text) { Note(text); });
    }

    // Each co_await hands control back to the engine, so the word noted after it shows at which
    // point of the frame the routine was resumed.
    Routine Steps() {
        Note("begin");
        co_await EndOfFrame{};
        Note("end-of-frame");
        co_await NextFrame{};
        Note("next-frame");
        co_await Seconds{0.5f};
        Note("later");
    }

    // Runs an action that may end the probe itself. "acted" follows with no wait between, while
    // "survived" needs the routine to be resumed once more.
    Routine Then(std::function<void()> action) {
        co_await NextFrame{};
        action();
        Note("acted");
        co_await NextFrame{};
        Note("survived");
    }

    void Note(const std::string& what) {
        *Trace += Object().Name() + "." + what + " ";
        // Noted before it throws, so a failing callback still shows in the trace.
        if (what == FailsIn) throw std::runtime_error("broken");
    }

    bool NotesUpdates = true;
    std::string FailsIn;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }
    void OnUpdate() override {
        if (NotesUpdates) Note("update");
    }
};

class SceneTest : public EngineTest {
protected:
    /// One that has started and is silent from frame to frame.
    Probe& AddQuietProbe(const char* name, GameObject* parent = nullptr) {
        auto& probe = GameObject::Create(name, parent).AddComponent<Probe>();
        probe.NotesUpdates = false;
        // One frame is needed for OnStart; the trace is emptied after it.
        RunFrames();
        TakeTrace();
        return probe;
    }
};

TEST_F(SceneTest, CallbacksComeInTheDocumentedOrder) {
    ComponentRegistry::Add<Probe>("Probe");
    GameObject& a = ObjectTemplate("a", R"({"Components": {"Probe": {}}, "Children": [
        {"Name": "b", "Components": {"Probe": {}}},
        {"Name": "off", "Active": false, "Components": {"Probe": {}}}]})")
                        .Instantiate();
    // The whole tree is created before anything is enabled. The inactive object gets neither
    // callback.
    EXPECT_EQ(TakeTrace(), "a.create b.create a.enable b.enable ");
    RunFrames(2);
    // Each start comes before the first update, and it comes once.
    EXPECT_EQ(TakeTrace(), "a.start b.start a.update b.update a.update b.update ");

    a.SetActive(false);
    RunFrames();
    // While a is inactive neither probe hears of the pause, so no "pause" is in the trace.
    Running->NotifyPause(true);
    a.SetActive(true);
    a.GetComponent<Probe>()->SetEnabled(false);
    RunFrames();
    // Becoming active again brings enable but no second start. Disabling the component of a leaves
    // its child updating.
    EXPECT_EQ(TakeTrace(), "a.disable b.disable a.enable b.enable a.disable b.update ");

    Running->NotifyPause(false);
    Running->NotifyQuit();
    Running->NotifyQuit();
    // A disabled component on an active object still hears these notices, and a second quit is not
    // passed on.
    EXPECT_EQ(TakeTrace(), "a.resume b.resume a.quit b.quit ");

    // Destroy waits for the frame to finish, so b still has its update. There is no "a.disable"
    // because a was disabled before.
    a.Destroy();
    RunFrames(2);
    EXPECT_EQ(TakeTrace(), "b.update b.disable a.destroy b.destroy ");
}

TEST_F(SceneTest, RoutinesWaitForFramesAndTime) {
    Probe& probe = AddQuietProbe("p");
    probe.StartRoutine(probe.Steps());
    // A routine runs up to its first wait inside StartRoutine.
    EXPECT_EQ(TakeTrace(), "p.begin ");
    probe.NotesUpdates = true;
    RunFrames(2);
    // Both waits resume after the updates of their frame.
    EXPECT_EQ(TakeTrace(), "p.update p.end-of-frame p.update p.next-frame ");
    probe.NotesUpdates = false;
    // Half a second is 30 frames at 60 a second, so 29 must stay silent and the next one resumes
    // the routine.
    RunFrames(29);
    EXPECT_EQ(TakeTrace(), "");
    RunFrames();
    EXPECT_EQ(TakeTrace(), "p.later ");
}

TEST_F(SceneTest, ARoutineThatEndsItsOwnerRunsOnlyToItsNextWait) {
    // Stopping the routines, deactivating the object or destroying it ends the routine at its next
    // wait; disabling the component does not. Even after immediate destruction the probe has to
    // stay usable until that wait, since "acted" is still noted.
    const std::pair<void (*)(Probe&), const char*> cases[] = {
        {[](Probe& probe) { probe.StopAllRoutines(); }, "p.acted "},
        {[](Probe& probe) { probe.Object().SetActive(false); }, "p.disable p.acted "},
        {[](Probe& probe) { probe.Object().DestroyImmediately(); }, "p.disable p.destroy p.acted "},
        {[](Probe& probe) { probe.SetEnabled(false); }, "p.disable p.acted p.survived "},
    };
    for (const auto& each : cases) {
        Probe& probe = AddQuietProbe("p");
        probe.StartRoutine(probe.Then([&] { each.first(probe); }));
        RunFrames(3);
        EXPECT_EQ(TakeTrace(), each.second);
    }
}

TEST_F(SceneTest, TimedCallsRepeatUntilCancelled) {
    Probe& probe = AddQuietProbe("p");
    probe.CallRepeating("Tick", 0.5f, 0.25f);
    RunSeconds(1);
    // The ticks fall at 0.5, 0.75 and 1 second.
    EXPECT_EQ(TakeTrace(), "p.tick p.tick p.tick ");
    probe.CancelCalls("Tick");
    probe.CallAfter("Tick", 1);
    EXPECT_TRUE(probe.IsCallPending("Tick"));
    RunSeconds(3);
    EXPECT_EQ(TakeTrace(), "p.tick ");
    EXPECT_FALSE(probe.IsCallPending("Tick"));
}

TEST_F(SceneTest, WhatIsThrownIsLoggedAndTheFrameGoesOn) {
    Probe& faulty = AddQuietProbe("faulty");
    AddQuietProbe("sound").NotesUpdates = faulty.NotesUpdates = true;
    faulty.FailsIn = "update";
    // Using an empty reference throws inside the action, so "acted" never appears and the routine
    // ends there with a single log line.
    faulty.StartRoutine(faulty.Then([] { Ref<GameObject>()->Destroy(); }));
    RunFrames(2);
    EXPECT_EQ(TakeTrace(), "faulty.update sound.update faulty.update sound.update ");
    // One line for each of the two frames: a component that throws is called again in the next
    // frame.
    EXPECT_EQ(Hardware.Log.Count("Unhandled exception in OnUpdate of \"faulty\": broken"), 2);
    EXPECT_EQ(Hardware.Log.Count("Unhandled exception in a routine"), 1);
}

TEST_F(SceneTest, ReferencesAndListenersKnowWhenTheirObjectIsGone) {
    GameObject& parent = GameObject::Create("parent");
    const Ref<Probe> probe = &AddQuietProbe("p", &parent);
    Signal<const std::string&> signal;
    signal.Add({probe.Get(), &Probe::Note});
    signal.Add({probe.Get(), &Probe::Note});
    // The same listener was added twice and one removal takes away one of them, so the signal is
    // heard once.
    signal.Remove({probe.Get(), &Probe::Note});
    signal("heard");
    EXPECT_EQ(TakeTrace(), "p.heard ");

    parent.Destroy();
    // Destruction is put off until the frame runs, and until then the reference still holds.
    EXPECT_TRUE(probe);
    RunFrames();
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Note(""), std::logic_error);
    // A listener whose object is gone is passed over without an error.
    signal("heard");
    EXPECT_EQ(TakeTrace(), "p.disable p.destroy ");
}

TEST_F(SceneTest, ObjectsAreFoundByNameAndPath) {
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b", &a);
    GameObject& c = GameObject::Create("c", &b);
    EXPECT_EQ(GameObject::Find("c"), &c);
    // A path may begin at any object, but each step must be a direct child; this is why "a/c"
    // finds nothing.
    EXPECT_EQ(GameObject::Find("b/c"), &c);
    EXPECT_EQ(GameObject::Find("a/c"), nullptr);
    EXPECT_EQ(c.FindChild("../.."), &a);

    b.SetActive(false);
    // Find passes over what is inactive in the hierarchy, while FindChild does not.
    EXPECT_EQ(GameObject::Find("c"), nullptr);
    EXPECT_EQ(a.FindChild("b/c"), &c);
    // c lies below a, so this would close a circle.
    EXPECT_THROW(a.SetParent(&c), std::invalid_argument);

    c.SetParent(&a);
    // It was inactive just because of b and comes alive by leaving it.
    EXPECT_TRUE(c.ActiveInHierarchy());
    c.SetSiblingIndex(0);
    EXPECT_EQ(b.SiblingIndex(), 1u);
    c.SetAsLastSibling();
    EXPECT_EQ(b.SiblingIndex(), 0u);
}

TEST_F(SceneTest, TheJavaSideIsCalledByNameAndRepliesBetweenFrames) {
    AddQuietProbe("p").NotesUpdates = true;
    JavaRuntime& java = JavaRuntime::Current();
    java.DefineClass("a.B").Define("ask", [&](const std::string& receiver, int number) {
        // The message is queued and not delivered inside the call, as the empty trace further down
        // shows.
        java.SendMessage(receiver, "Hear", std::to_string(number));
        return true;
    });
    const JavaHandle found = java.FindClass("a.B");
    EXPECT_TRUE(found->Call<bool>("ask", "p", 7));
    found->Call("ask", "nobody", 8);
    // The lambda's parameter types are the signature, so text in place of the int is refused like
    // an unknown method.
    EXPECT_THROW(found->Call("ask", "p", "7"), JavaError);
    EXPECT_THROW(found->Call("tell"), JavaError);
    EXPECT_FALSE(java.FindClass("a.C"));

    EXPECT_EQ(TakeTrace(), "");
    RunFrames();
    // Queued messages are handed out before the updates of the next frame.
    EXPECT_EQ(TakeTrace(), "p.7 p.update ");
    EXPECT_TRUE(Logged("The message Hear to \"nobody\" has no receiver"));
}

TEST_F(SceneTest, ANewRunStartsAfresh) {
    // Being static it is constructed once, so the 5 seen after the restart comes from a reset and
    // not from a new object.
    static RunLocal<int> number(5);
    const Ref<Probe> probe = &AddQuietProbe("p");
    probe->StartRoutine(probe->Steps());
    *number = 6;
    RestartEngine();
    EXPECT_FALSE(probe);
    EXPECT_EQ(*number, 5);
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_TRUE(GameObject::Roots().empty());
}

}  // namespace
