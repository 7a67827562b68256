/*
 * Draws small scenes offscreen and checks single pixels of the result. RendererTest sets up a
 * camera, a sun and a canvas; a test adds squares, lines, particles or graphics to them, then
 * calls Draw, which stores a screenshot in Picture, and then Shows, which reads it. Shows sees
 * only the last screenshot, so each change to the scene needs another Draw before it can be
 * checked. Expected colours follow from the geometry: where a shadow lands, how much of a pixel is
 * covered, what is blended over what.
 */
#include "desktop/OffscreenDisplay.h"
#include "desktop/Pixels.h"
#include "desktop/device/Typeface.h"
#include "desktop/render/ScreenQuads.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sunlight.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

/// A screen of 200 by 200 that looks straight down on black, a pixel to a unit. The sun comes from the left at 45
/// degrees and gives a level surface half of its light.
class RendererTest : public EngineTest {
protected:
    // The members, the canvas among them, are initialized before this body runs, so it can already
    // use them.
    RendererTest() {
        Hardware.Screen.Width = Hardware.Screen.Height = 200;
        GameObject& eye = GameObject::Create("Eye");
        // Above 100, 100 and with a half height of 100, the camera sees 0 to 200 both ways. World
        // x and z are therefore the very coordinates that Shows takes.
        eye.SetPosition({100, 200, 100});
        eye.SetRotation(FromEulerAngles({90, 0, 0}));
        eye.AddComponent<Camera>().HalfHeight = 100;
        // The direct light of 0.71 falls at 45 degrees, which leaves 0.71 * 0.71 = 0.5. With the
        // other 0.5, which also reaches shadows, a surface in the sun shows its full colour and
        // one in shadow half of it.
        eye.AddComponent<Sunlight>().Light = {{1, -1, 0}, Color::White() * std::sqrt(0.5f), Color::White() * 0.5f};
        _Canvas.AddComponent<UI::Canvas>().ReferenceSize = {200, 200};
    }

    // The mesh reaches from -1 to 1, hence the scale of half the side. The renderer is returned so
    // that a test can change it between pictures.
    MeshRenderer& AddSquare(Vector3 centre, float side, Color color, bool isStatic = false) {
        GameObject& object = GameObject::Create("Square");
        object.SetPosition(centre);
        object.SetLocalScale({side / 2, 1, side / 2});
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        renderer.Model = _Square;
        renderer.Surface.SetColor(Material::MainColor, color);
        renderer.Static = isStatic;
        return renderer;
    }

    template <class T>
    T& AddGraphic(Vector2 corner, Vector2 size) {
        GameObject& object = GameObject::Create("Graphic", &_Canvas);
        object.AddComponent<UI::RectTransform>().Place({}, corner, size);
        return object.AddComponent<T>();
    }

    void Draw() { Picture = Display.TakeScreenshot(); }
    /// From the bottom left.
    Color At(float x, float y) const { return PixelAt(Picture, {x, 199 - y}); }
    // The tolerance of 0.02 is about 5 steps of 255, enough for rounding but far less than the
    // difference between light and shadow. A failure tells the colour that was found.
    testing::AssertionResult Shows(float x, float y, Color color) const {
        if (Difference(At(x, y), color) < 0.02f) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it is " << At(x, y).ToHtml();
    }

    // Has to be declared before Display, which is given it on construction: members are
    // initialized in the order of their declaration.
    Typeface Fonts;
    OffscreenDisplay Display{Fonts};
    Texture Picture;

private:
    GameObject& _Canvas = GameObject::Create("Canvas");
    // The vertex colours are white, so the material's colour comes out unchanged, and the one
    // normal points up towards the camera.
    Asset<Mesh> _Square = std::make_shared<Mesh>(Mesh::FromObj(
        "v -1 0 -1 1 1 1\nv 1 0 -1 1 1 1\nv 1 0 1 1 1 1\nv -1 0 1 1 1 1\nvn 0 1 0\nf 1//1 2//1 3//1 4//1"));
};

// At 45 degrees a shadow moves right by as much as it falls. The roof covers x from 60 to 80 at
// height 40, so its shadow lies from 88 to 108 on the land, 28 lower, and from 100 to 120 on the
// water, 40 lower. The land begins at z 100, so 105 checks the land and 95 the water.
TEST_F(RendererTest, ShadowsFallOnAnyHeightWhateverIsStatic) {
    MeshRenderer& water = AddSquare({100, 0, 100}, 200, Blue);
    MeshRenderer& land = AddSquare({100, 12, 150}, 100, Green);
    MeshRenderer& roof = AddSquare({70, 40, 100}, 20, Red);
    // Bit 0 makes water and land static and bit 1 the roof, so the four rounds try each mix of
    // static and moving casters and receivers.
    for (int statics = 0; statics < 4; ++statics) {
        SCOPED_TRACE(statics);
        water.Static = land.Static = statics & 1;
        roof.Static = statics & 2;
        Draw();
        EXPECT_TRUE(Shows(70, 105, Red));
        EXPECT_TRUE(Shows(92, 105, Green * 0.5f));
        EXPECT_TRUE(Shows(116, 105, Green));
        EXPECT_TRUE(Shows(92, 95, Blue));
        EXPECT_TRUE(Shows(116, 95, Blue * 0.5f));
    }
    // The two points that were in shadow now have their full colour.
    Hardware.Screen.Shadows = ShadowQuality::Disabled;
    Draw();
    EXPECT_TRUE(Shows(92, 105, Green));
    EXPECT_TRUE(Shows(116, 95, Blue));
}

TEST_F(RendererTest, AStaticMeshHasSmoothEdgesHidesWhatIsBelowAndFollowsChanges) {
    // The island ends at 100.5 + 20 = 120.5, so it covers half of pixel 120, which has to show
    // half its colour over black.
    MeshRenderer& island = AddSquare({100.5f, 5, 100}, 40, Green, true);
    AddSquare({100, 1, 100}, 10, Red).Surface.Lit = false;
    Draw();
    EXPECT_TRUE(Shows(100, 100, Green));
    EXPECT_TRUE(Shows(120, 100, Green * 0.5f));

    // The island has been drawn once as static. A new colour and a new place both have to reach
    // the next picture, and the red square below comes into view.
    island.Surface.SetColor(Material::MainColor, Blue);
    island.Object().SetPosition({30, 5, 100});
    Draw();
    EXPECT_TRUE(Shows(100, 100, Red));
    EXPECT_TRUE(Shows(30, 100, Blue));
}

TEST_F(RendererTest, AShaderAnimatesAStaticSurfaceAndAFaultyOneIsReportedOnce) {
    // Tide shows the surface's own colour during the first second and _Foam after it, so the two
    // pictures differ only if the time reaches the shader of a static mesh.
    WriteContent("resources/Tide.shader", "uniform vec4 _Foam; vec4 Shade() { return uTime > 1.0 ? _Foam : vColor; }");
    WriteContent("resources/Faulty.shader", "vec4 Shade() {\n return wrong; }");
    Material& water = AddSquare({100, 0, 100}, 200, Blue, true).Surface;
    water.SurfaceShader = Resources::Load<Shader>("Tide");
    water.SetColor("_Foam", Red);
    // Lies one unit below the water and is static too; it must stay hidden although the water has
    // a shader of its own.
    AddSquare({100, -1, 100}, 40, Green, true);
    AddSquare({20, 1, 20}, 10, Green).Surface.SurfaceShader = Resources::Load<Shader>("Faulty");
    Draw();
    EXPECT_TRUE(Shows(100, 100, Blue));
    RunSeconds(2);
    Draw();
    EXPECT_TRUE(Shows(100, 100, Red));
    EXPECT_TRUE(Shows(20, 20, Green));
    // Two pictures were drawn with the faulty shader but it was logged once, and the square still
    // appeared in its colour. The error is on the second line of the text above, and 0:2 names
    // that line.
    EXPECT_EQ(Hardware.Log.Count("Faulty does not compile: 0:2"), 1);
}

TEST_F(RendererTest, TransparentMeshesAreBlendedLowestFirst) {
    // The higher pane is added first, so drawing in the order of creation would fail. Green over
    // black gives 0, 0.5, 0, and red over that 0.5, 0.25, 0; the other way round it would be 0.25,
    // 0.5, 0.
    for (const auto& [height, color] : {std::pair(9.0f, Color{1, 0, 0, 0.5f}), {3.0f, Color{0, 1, 0, 0.5f}}}) {
        Material& glass = AddSquare({100, height, 100}, 40, color).Surface;
        glass.Transparent = true;
        glass.Lit = false;
    }
    Draw();
    EXPECT_TRUE(Shows(100, 100, {0.5f, 0.25f, 0}));
}

TEST_F(RendererTest, ATranslucentLineIsEvenThroughItsJoinsAndCrossings) {
    LineRenderer& line = GameObject::Create("Route").AddComponent<LineRenderer>();
    // The repeated point gives a segment without length or direction, and the NAN is no place at
    // all; the line has to run on from 80 to 150 as if neither were there.
    line.Positions = {{20, 0, 100},  {80, 0, 100},  {80, 0, 100}, {NAN, 0, 0},
                      {150, 0, 100}, {100, 0, 150}, {100, 0, 50}};
    line.Width = 16;
    line.StartColor = line.EndColor = {0, 1, 0, 0.5f};
    line.OutlineColor = Red;
    line.OutlineWidth = 3;
    Draw();
    // These are the doubled point, the crossing, the overlap inside the sharp join, and the round
    // parts beyond the join and the start. Where two pieces overlap, blending both would give 0.75
    // green instead of 0.5.
    for (const Vector2& point : {Vector2(80, 100), {100, 100}, {140, 104}, {155, 98}, {14, 100}}) {
        EXPECT_TRUE(Shows(point.x, point.y, Green * 0.5f)) << ToString(point);
    }
    // The line reaches 8 from its middle and the outline 3 more, so a point 9 away is outline. The
    // two points below are about 13.5 and 14.6 from the start and the join, beyond 11, but a
    // square end or a pointed join would cover them.
    EXPECT_TRUE(Shows(50, 109, Red));
    EXPECT_TRUE(Shows(10, 109, Color::Black())) << "The end is round";
    EXPECT_TRUE(Shows(164, 96, Color::Black())) << "So is the join";
}

TEST_F(RendererTest, ParticlesHaveTheirShapes) {
    for (const ParticleShape shape : {ParticleShape::Disc, ParticleShape::Ring}) {
        GameObject& object = GameObject::Create("Spray");
        object.SetPosition({shape == ParticleShape::Disc ? 50 : 150, 0, 100});
        ParticleSystem& spray = object.AddComponent<ParticleSystem>();
        spray.Shape = shape;
        spray.Flat = shape == ParticleShape::Ring;
        spray.StartSize = spray.EndSize = 60;
        spray.StartColor = spray.EndColor = Red;
    }
    // Gives the systems time to emit before the picture is taken.
    RunSeconds(0.5f);
    Draw();
    EXPECT_TRUE(Shows(50, 100, Red));
    // The size of 60 is a diameter. This point is 35 from the middle, outside the disc but inside
    // the square around it. The ring is empty in its middle and has its colour 27 from it.
    EXPECT_TRUE(Shows(75, 75, Color::Black()));
    EXPECT_TRUE(Shows(150, 100, Color::Black()));
    EXPECT_TRUE(Shows(177, 100, Red));
}

// Only a sampler named after its unit is set to read it. That each copy reads its own unit, the static meshes show.
TEST_F(RendererTest, AProgramWithASamplerNamedAfterNoUnitIsRefused) {
    // The message matters here and EXPECT_THROW cannot check it. uAtlas is accepted, so the error
    // has to name the other sampler.
    try {
        ScreenQuads::Program("uniform sampler2D uAtlas, uPicture; void main() { oColor = texture(uPicture, vPlace); }");
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "the sampler uPicture is named after no unit");
    }
    EXPECT_THROW(ScreenQuads::Copying(Gl::Unit::Unread), std::logic_error);
}

TEST_F(RendererTest, MoreOfTheSameTakesNoMoreDrawCalls) {
    // Each boat brings a mesh, a line, particles and a text, with a colour, place and digits that
    // differ from boat to boat, so that such differences are shown not to split a batch.
    const auto addBoat = [this](float place) {
        GameObject& boat = AddSquare({place, 2, place}, 3, {place / 200, 0, 0}).Object();
        boat.AddComponent<LineRenderer>().Positions = {{place, 0, 0}, {0, 0, place}};
        boat.AddComponent<ParticleSystem>();
        AddGraphic<UI::Text>({place, 0}, {50, 50}).SetValue(std::to_string(place));
        RunFrames(10);
    };
    addBoat(1);
    // The first picture also builds the backdrop.
    Display.Draw();
    // Draw returns the number of draw calls. One boat sets the count that sixty must not exceed.
    const int forOne = Display.Draw();
    for (int i = 2; i <= 60; ++i) addBoat(static_cast<float>(i));
    EXPECT_EQ(Display.Draw(), forOne);
}

TEST_F(RendererTest, SpritesAreUprightSharpAndWithoutFringesAlsoWhenTheAtlasFillsUp) {
    // The upper half is red; the lower half is transparent but for a white disc, whose smooth edge
    // is where a fringe would show.
    WriteContent("resources/Flag.svg", R"(<svg width="10" height="10"><rect width="10" height="5" fill="#F00"/>
                                          <circle cx="5" cy="7.5" r="2" fill="#FFF"/></svg>)");
    // An image without a picture is plain white. Over it the lower half of the flag has to be
    // white throughout, disc and gaps alike.
    AddGraphic<UI::Image>({}, {200, 200});
    AddGraphic<UI::Image>({}, {100, 100}).Picture = Resources::Load<UI::Sprite>("Flag");
    UI::Image& growing = AddGraphic<UI::Image>({150, 150}, {});
    growing.Picture = Resources::Load<UI::Sprite>("Flag");
    // Each size needs the flag in a new resolution, which fills the atlas, while the small flag
    // has to stay as it was. The growing one keeps its top at 200 and its left at 150, so 155, 198
    // is in its red half at every size and it never covers the small one.
    for (const float size : {10, 600, 700, 800, 1500}) {
        growing.Object().GetComponent<UI::RectTransform>()->Place({}, {150, 200 - size}, Vector2(size));
        Draw();
        EXPECT_TRUE(Shows(50, 50, Red));
        EXPECT_TRUE(Shows(155, 198, Red));
        for (int y = 0; y < 50; ++y) {
            for (int x = 0; x < 100; ++x) ASSERT_TRUE(Shows(x, y, Color::White())) << size;
        }
    }
}

TEST_F(RendererTest, AGlyphStandsOnItsBaseline) {
    UI::Text& text = AddGraphic<UI::Text>({20, 0}, {180, 180});
    text.SetValue("L");
    text.Alignment = {0, 1};
    for (const float size : {30, 100}) {
        text.FontSize = size;
        Draw();
        // The text is aligned to the top of its box, 180, and the baseline is one font size below:
        // 150 for 30 and 80 for 100. The foot is a place on the horizontal bar of the L, to the
        // right of its stem.
        const float baseline = 180 - size, foot = 20 + 0.35f * size;
        EXPECT_TRUE(Shows(foot, baseline + 1, Color::White())) << size;
        EXPECT_TRUE(Shows(foot, baseline - 2, Color::Black())) << size;
        // Above the bar and beside the stem there is nothing; an L drawn upside down would have
        // its bar up there.
        EXPECT_TRUE(Shows(foot, baseline + 0.6f * size, Color::Black())) << size;
    }
}

}  // namespace
