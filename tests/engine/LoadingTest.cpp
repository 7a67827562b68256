/*
 * Writes small content files and checks how they become scenes, templates, meshes, clips and
 * sounds. Each test starts from the registered Link component, a mesh and a boat template set up
 * by the fixture, then loads through Scenes, Resources or ObjectTemplate. Scene events are
 * gathered in one string, so both their order and their number can be compared. Time passes just
 * when a test runs frames or seconds, which is what makes the delayed loads and the playback
 * predictable.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/Animation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/resources/Scenes.h"
#include "support/EngineTest.h"

namespace {

// A component whose fields cover the kinds of value a file can hold: a reference to an object, one
// to a component, an asset and a plain number. Fields names them for the reader, and those names
// are the keys used in the JSON below.
class Link : public Component {
public:
    void Fields(auto& field) {
        field("To", To);
        field("Hull", Hull);
        field("Next", Next);
        field("Length", Length);
    }

    Ref<GameObject> To;
    Ref<MeshRenderer> Hull;
    // Being an asset of the template type, this lets a template refer to itself, which the Loop
    // case relies on.
    Asset<ObjectTemplate> Next;
    int Length = 0;
};

class LoadingTest : public EngineTest {
protected:
    LoadingTest() {
        // The registry must know the name before a template that uses "Link" is read; otherwise it
        // is an unknown component.
        ComponentRegistry::Add<Link>("Link");
        // A load that fails is announced too, with "!" in place of "+".
        Scenes::Loaded().Add([this](const Scene& scene) { Notices += (scene.IsValid ? "+" : "!") + scene.Name(); });
        Scenes::Unloaded().Add([this](const Scene& scene) { Notices += "-" + scene.Name(); });
        // The last three numbers of each vertex are its colour. There are no normals, so they have
        // to be worked out from the face.
        WriteContent("resources/Sail.obj", "v 0 0 0 1 0 0\nv 0 0 1 1 0 0\nv 1 0 0 0 0 1\nf 1 2 3\n");
        // References are paths from the object that holds them. "/" in the child leads to the
        // boat, the root of this template, also when the boat stands deep inside a scene.
        WriteContent("resources/World/Boat.template.json", R"({
            "Components": {"Link": {"Hull": "Hull", "Length": 13}},
            "Children": [{"Name": "Hull", "Position": [1, 0, 0],
                          "Components": {"MeshRenderer": {"Mesh": "Sail"}, "Link": {"To": "/"}}}]})");
    }

    std::string Notices;
};

TEST_F(LoadingTest, ScenesLayTheirOwnValuesOverTemplatesAndResolveReferences) {
    // The scene overrides one link, colours the existing Hull and adds a Flag the template does
    // not have. In a scene "/Quay" starts from the scene's own top level.
    WriteContent("scenes/Bay.json", R"({"Objects": [
        {"Name": "Fleet", "Children": [
            {"Template": "World/Boat", "Position": [0, 0, 5], "Components": {"Link": {"To": "/Quay"}}, "Children": [
                {"Name": "Hull", "Components": {"MeshRenderer": {"Material": {"Colors": {"_Color": "#F00"}}}}},
                {"Name": "Flag", "Components": {"AudioSource": [{}, {"Enabled": false}]}}]}]},
        {"Name": "Quay"}]})");
    ASSERT_TRUE(Scenes::Load("Bay").IsValid);

    const Link& boat = *GameObject::Find("Fleet/Boat")->GetComponent<Link>();
    // The scene says nothing of Length, so the template's 13 stays although the same component had
    // another field replaced.
    EXPECT_EQ(boat.Length, 13);
    EXPECT_EQ(boat.To, GameObject::Find("Quay"));
    // The boat's (0, 0, 5) plus the hull's own (1, 0, 0) from the template.
    EXPECT_EQ(boat.Hull->Object().Position(), Vector3(1, 0, 5));
    EXPECT_EQ(boat.Hull->Object().GetComponent<Link>()->To, &boat.Object());
    EXPECT_EQ(boat.Hull->Surface.GetColor("_Color"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(boat.Hull->Model->Vertices.at(2).Tint, (Color{0, 0, 1, 1}));
    // The edges from the first vertex are (0, 0, 1) and (1, 0, 0), whose cross product is (0, 1,
    // 0).
    EXPECT_EQ(boat.Hull->Model->Vertices.at(2).Normal, Axis::Up);
    // A list under a component's name adds one component for each entry, here the second one
    // disabled.
    EXPECT_FALSE(GameObject::Find("Flag")->GetComponents<AudioSource>().at(1)->Enabled());
}

TEST_F(LoadingTest, ScenesComeAndGoAFrameAfterTheyAreAskedTo) {
    WriteContent("scenes/Boot.json", R"({"Objects": []})");
    WriteContent("scenes/Levels/Bay.json", R"({"Objects": [{"Template": "World/Boat"}]})");
    Scenes::Load("Boot");
    Scenes::LoadAsync("Levels/Bay");
    // Asking twice gives two load notices, as the last check shows, but the single active renderer
    // proves that one copy of the boat remains.
    Scenes::LoadAsync("Levels/Bay");
    // Nothing is loaded inside LoadAsync itself; the work waits for the next frame.
    EXPECT_FALSE(Scenes::FindByPath("Levels/Bay").IsValid);
    RunFrames();
    EXPECT_EQ(Scenes::FindByBuildIndex(1).Path, "Levels/Bay.json");
    EXPECT_EQ(MeshRenderer::Active().size(), 1u);

    const Ref<GameObject> boat = Scenes::RootObjects(Scenes::All().back()).at(0);
    Scenes::UnloadAsync("Levels/Bay");
    RunFrames();
    // The reference does not keep the boat alive and turns false once the scene has gone.
    EXPECT_FALSE(boat);
    EXPECT_FALSE(Scenes::FindByBuildIndex(1).IsValid);
    EXPECT_TRUE(MeshRenderer::Active().empty());
    EXPECT_EQ(Notices, "+Boot+Bay+Bay-Bay");
}

TEST_F(LoadingTest, AFaultyFileIsNamedWithThePlaceAndLeavesNothingBehind) {
    // The faulty files: Loop names itself, Torn has a face with more corners than vertices, Blank
    // has a stroke-width but no width, and Still has a track without keys.
    WriteContent("resources/Loop.template.json", R"({"Components": {"Link": {"Next": "Loop"}}})");
    WriteContent("resources/Torn.obj", "v 0 0 0\nf 1 2 3\n");
    WriteContent("resources/Mute.wav", "RIFF....WAVEjunk\xff\xff\xff\xff");
    WriteContent("resources/Blank.svg", "<svg stroke-width=\"2\" height=\"2\">");
    WriteContent("resources/Still.clip.json", R"({"Tracks": [{}]})");
    // Each pair is the second object of a scene and a part of the error it must give. "Sail"
    // exists as a mesh but not as a template, "/Boat" exists but has its MeshRenderer on a child,
    // and a path with ".." is refused even where it leads back to a real file.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Name": )", "Bad.json: parse error at line 1"},
        {R"({"Nam": "x"})", "Bad.json: at Objects[1]: unknown key \"Nam\""},
        {R"({"Scale": 2})", "at Objects[1].Scale: expected an object"},
        {R"({"Components": {"Kraken": {}}})", "at Objects[1].Components: unknown component \"Kraken\""},
        {R"({"Children": [{"Components": {"Link": {"Size": 1}}}]})", "Children[0].Components.Link: unknown key"},
        {R"({"Components": {"Link": {"To": "../.."}}})", "Link.To: there is no object \"../..\""},
        {R"({"Components": {"Link": {"Hull": "/Boat"}}})", "Link.Hull: \"/Boat\" has no component"},
        {R"({"Template": "Sail"})", "Template: the resource \"Sail\" is missing"},
        {R"({"Template": "../resources/World/Boat"})", "is missing"},
        {R"({"Template": "Loop"})", "Loop.template.json: refers to itself"},
        {R"({"Components": {"MeshRenderer": {"Mesh": "Torn"}}})", "Torn.obj: "},
        {R"({"Components": {"AudioSource": {"Clip": "Mute"}}})", "Mute.wav: the sound ends before its samples"},
        {R"({"Components": {"Image": {"Sprite": "Blank"}}})", "Blank.svg: not an SVG or PNG picture"},
        {R"({"Components": {"Animation": {"Clips": ["Still"]}}})", "Still.clip.json: at Tracks[0]: expected keys"},
    };
    for (const auto& [object, expected] : cases) {
        // A sound boat comes first, so the faulty object is at Objects[1] and there is already
        // something to take back when loading fails.
        WriteContent("scenes/Bad.json", std::string(R"({"Objects": [{"Template": "World/Boat"}, )") + object + "]}");
        // Lines left from the case before could otherwise satisfy the check.
        Hardware.Log.Lines.clear();
        Notices.clear();
        Scenes::Load("Bad");
        EXPECT_TRUE(Logged(expected)) << testing::PrintToString(Hardware.Log.Errors());
        EXPECT_EQ(Notices, "!Bad");
        // The boat read before the fault has to be gone as well.
        EXPECT_TRUE(GameObject::Roots().empty()) << object;
    }
}

TEST_F(LoadingTest, ResourcesAreSharedUntilNothingUsesThem) {
    const auto request = Resources::LoadAsync("World/Boat");
    int notices = 0;
    request->Completed.Add([&](const ResourceRequest&) { ++notices; });
    EXPECT_FALSE(request->IsDone);
    RunFrames(2);
    EXPECT_EQ(notices, 1);
    // The template is still held by the first request, so a second one has its result at once,
    // with no frame in between.
    EXPECT_EQ(Resources::LoadAsync("World/Boat")->Result, request->Result);
    // A resource is looked up by type as well as path.
    EXPECT_FALSE(Resources::Load<TextAsset>("World/Boat"));

    // A weak pointer watches the mesh without keeping it; what holds it is the loaded boat
    // template.
    const std::weak_ptr<const Mesh> sail = Resources::Load<Mesh>("Sail");
    Resources::UnloadUnused();
    EXPECT_FALSE(sail.expired());
    // This drops the last use of the template. One call of UnloadUnused must then free the
    // template and also the mesh that it alone was using.
    request->Result = nullptr;
    Resources::UnloadUnused();
    EXPECT_TRUE(sail.expired());
}

TEST_F(LoadingTest, AClipMovesItsTargetsAndEndsOnItsLastKeys) {
    WriteContent("resources/Clips/Sink.clip.json", R"({"Tracks": [{"Target": "Hull", "Property": "Position",
        "Keys": [{"Time": 0, "Value": [0, 1, 0]}, {"Time": 1, "Value": [0, -3, 0]}]}]})");
    GameObject& boat =
        ObjectTemplate("", R"({"Template": "World/Boat", "Components": {"Animation": {"Clips": ["Clips/Sink"]}}})")
            .Instantiate();
    auto& animation = *boat.GetComponent<Animation>();
    const auto height = [&] { return boat.FindChild("Hull")->Position().y; };
    // A clip is played by the last part of its path, and an unknown name gives false.
    EXPECT_FALSE(animation.Play("Rise"));
    ASSERT_TRUE(animation.Play("Sink"));
    // Play applies the first key at once, before a frame has run.
    EXPECT_EQ(height(), 1);
    RunSeconds(0.5f);
    // Halfway between the keys: 1 + (-3 - 1) * 0.5 = -1. Summed frame times make it inexact.
    EXPECT_NEAR(height(), -1, 1e-4);
    RunSeconds(1);
    // 1.5 seconds have passed in a clip of one second. The value is compared exactly, since the
    // last key must be applied as it stands.
    EXPECT_EQ(height(), -3);
    EXPECT_FALSE(animation.IsPlaying());
}

TEST_F(LoadingTest, ParticlesStayWhereTheyWereBornAndOutliveAStop) {
    GameObject& wake =
        ObjectTemplate("", R"({"Components": {"ParticleSystem": {"Rate": 10, "Lifetime": 0.95}}})").Instantiate();
    auto& system = *wake.GetComponent<ParticleSystem>();
    const auto living = [&] {
        std::vector<Particle> particles;
        system.Collect(particles);
        return particles;
    };
    RunSeconds(3.02f);
    wake.SetPosition({5, 0, 0});
    // Ten births a second with a life of 0.95 s: at 3.02 s those born from 2.1 to 3.0 s are alive,
    // which is ten.
    EXPECT_EQ(living().size(), 10u);
    system.Stop();
    RunSeconds(0.5f);
    // At 3.52 s those born from 2.6 to 3.0 s are left, which is five; stopping ends the births but
    // does not remove the living.
    EXPECT_EQ(living().size(), 5u);
    // They were born before the object moved to x = 5 and have not followed it.
    EXPECT_EQ(living().back().Position, Vector3());
}

TEST_F(LoadingTest, AChannelPlaysForTheLengthOfItsClipAndPausesCountForNothing) {
    using namespace std::string_literals;
    // The s suffix keeps the whole text; a plain literal would be cut at its first zero byte.
    WriteContent("resources/Beep.wav",
                 "RIFF....WAVEfmt \x10\0\0\0\1\0\1\0\x20\0\0\0\x40\0\0\0\2\0\x10\0data\x40\0\0\0"s);
    auto& source = GameObject::Create("horn").AddComponent<AudioSource>();
    source.Play(Resources::Load<AudioClip>("Beep"));
    RunSeconds(0.5f);
    source.Pause();
    EXPECT_TRUE(Hardware.Audio.Channels[0].IsPaused);
    RunSeconds(2);
    source.Play();
    RunSeconds(0.4f);
    // 0.5 + 0.4 = 0.9 seconds have sounded, which is within the clip; the 2 seconds of pause are
    // left out. Another 0.2 takes it past the end.
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
