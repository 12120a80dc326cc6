/*
 * Checks the drawing of the world and the screen by looking at the pixels that come out. Sprites
 * and groups are spawned from short texts, a Sketch paints directly into the draw list, and Studio
 * compares single pixels or the box around a colour. Further tests cover the camera's mapping, the
 * cost of a steady frame and art files that were cut short. A unit is 96 pixels, and positions
 * count from the middle of the screen with y upwards.
 */
#include <fmt/core.h>

#include <filesystem>

#include "engine/assets/Catalogue.h"
#include "engine/assets/DataNode.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/text/WorldText.h"
#include "tests/engine/render/Studio.h"
#include "tests/support/Allocations.h"

namespace saltpaw {
namespace {

/// Paints on the screen whatever the test says.
class Sketch final : public Drawable {
public:
    void Draw(DrawList& list) override { paint(list); }
    bool IsOnScreen() const override { return true; }

    std::function<void(DrawList&)> paint;
};

/// Its origin is the middle of the screen.
Sketch& AddSketch(Studio& app) {
    return app.Spawn("position: [192, 192]").AddComponent<Sketch>();
}

// Doubled braces stand for single ones in the format text, so the three around the field list
// leave one pair and the inserted fields.
SpriteRenderer& AddSprite(Studio& app, std::string_view fields) {
    return *app.Spawn(fmt::format("components: {{SpriteRenderer: {{{}}}}}", fields)).GetComponent<SpriteRenderer>();
}

// With no extra fields the text keeps a comma before the closing brace, which the parser has to
// accept.
std::string Square(const char* color, float y, const char* fields = "", const char* children = "") {
    return fmt::format(
        "{{position: [0, {}], components: {{SpriteRenderer: {{sprite: Plain, color: {}, {}}}}}, children: [{}]}}", y,
        color, fields, children);
}

std::string Group(float y, const std::string& children, const char* fields = "") {
    return fmt::format("{{position: [0, {}], components: {{SortingGroup: {{{}}}}}, children: [{}]}}", y, fields,
                       children);
}

TEST(Drawing, SortsByLayerOrderHeightAndHierarchy) {
    const char* front = "[0, 1, 0]";
    const char* back = "[1, 0, 0]";
    // Each case sets one rule against a weaker one that would put red in front, and green must win
    // at the centre. The largest shift, 0.3 units or 29 pixels, is less than half a square, so
    // every square that is shown covers the centre.
    const std::pair<const char*, std::string> cases[] = {
        {"hierarchy", Square(back, 0) + "," + Square(front, 0)},
        {"height", Square(front, 0) + "," + Square(back, 0.1f)},
        {"order over height", Square(front, 0.1f, "sortingOrder: 1") + "," + Square(back, 0)},
        {"layer over order", Square(front, 0) + "," + Square(back, 0, "sortingLayer: Ground, sortingOrder: 9")},
        {"a group hides its members' orders",
         Square(front, 0) + "," + Group(0.1f, Square(back, -0.3f, "sortingOrder: 9"))},
        {"members go by order", Group(0, Square(front, 0, "sortingOrder: 1") + "," + Square(back, 0))},
        {"members ignore height", Group(0, Square(back, 0) + "," + Square(front, 0.1f))},
        {"groups nest", Group(0, Group(0, Square(back, 0, "sortingOrder: 9")) + "," + Square(front, 0))},
        {"members take the group's layer",
         Group(0.1f, Square(front, 0), "sortingLayer: Effects") + "," + Square(back, 0)},
        {"another layer leaves the group",
         Square(front, 0.1f) + "," + Group(0, Square(back, 0, "sortingLayer: Ground"))},
        {"what is disabled does not show", Square(front, 0) + "," + Square(back, 0, "enabled: false")},
    };
    Studio app;
    for (const auto& [name, children] : cases) {
        SceneObject& scene = app.Spawn("children: [" + children + "]");
        EXPECT_TRUE(app.Shows({{0, 0, kGreen}})) << name;
        // A green square left over from this case would hide a failure in the next.
        scene.SetActive(false);
    }
    EXPECT_TRUE(app.Shows({{0, 0, kBlack}}));
}

TEST(Drawing, MirrorsByAHalfTurnOrByFlipping) {
    Studio app;
    SpriteRenderer& renderer = AddSprite(app, "sprite: Quarters");
    EXPECT_TRUE(app.Shows({{-24, 24, kRed}, {24, 24, kGreen}, {-24, -24, kBlue}, {24, -24, kBlack}}));
    // The half turn shows the sprite from behind, which must still be drawn, with left and right
    // exchanged.
    renderer.GetTransform().SetRotation(Euler(0, 180, 0));
    EXPECT_TRUE(app.Shows({{24, 24, kRed}, {-24, 24, kGreen}, {24, -24, kBlue}}));
    // The flip in x undoes the turn, so what remains is the flip in y: red goes from the top left
    // to the bottom left.
    renderer.flipX = renderer.flipY = true;
    EXPECT_TRUE(app.Shows({{-24, -24, kRed}, {24, -24, kGreen}, {-24, 24, kBlue}}));
}

TEST(Drawing, KeepsPivotAndSizeThroughTrimmingScalingAndPalettes) {
    Studio app;
    SpriteRenderer& renderer = AddSprite(app, "sprite: Post_Warm");
    // The frame keeps its full 120 by 130 pixels around the pivot, although the black spots at x =
    // -2, x = 22 and y = 82 show that the paint fills just a part of it.
    EXPECT_EQ(renderer.sprite->Frame(), (Rect{-60, -10, 120, 130}));
    EXPECT_TRUE(app.Shows({{2, 77, kRed}, {17, 2, kWhite}, {-2, 20, kBlack}, {22, 20, kBlack}, {10, 82, kBlack}}));
    renderer.sprite = Catalogue::Find<Sprite>("Shapes/Post_Cold");
    EXPECT_TRUE(app.Shows({{10, 60, kBlue}, {10, 20, kGreen}}));
    EXPECT_EQ(Catalogue::Locations<Sprite>("Image").size(), 1u);
}

TEST(Drawing, SlicesAndTiles) {
    Studio app;
    SpriteRenderer& renderer = AddSprite(app, "sprite: Frame, drawMode: Sliced, size: [3, 2]");
    // 3 by 2 units are 288 by 192 pixels. The spots beside the edges show that the red border
    // keeps its width while the middle stretches: on the left it ends between 6 and 16 pixels in,
    // at the top between 14 and 22.
    EXPECT_EQ(app.BoxOf(kRed), (Rect{-144, -96, 288, 192}));
    EXPECT_TRUE(app.Shows(
        {{-138, 0, kRed}, {-128, 0, kGreen}, {0, 82, kRed}, {0, 74, kGreen}, {0, -94, kRed}, {0, -86, kGreen}}));

    // Far larger than the screen, whose middle is a corner of four tiles.
    renderer.sprite = Catalogue::Find<Sprite>("Quarters");
    renderer.drawMode = DrawMode::Tiled;
    renderer.size = Vec2(1000);
    // A tile is 96 pixels wide, so (98, 98) is 2 pixels into the next tile and shows its lower
    // left quarter, blue like (2, 2).
    EXPECT_TRUE(app.Shows({{2, 2, kBlue}, {-2, -2, kGreen}, {2, -2, kRed}, {98, 98, kBlue}, {-190, 190, kRed}}));
    // The screen is 4 tiles wide. 36 tiles of 4 corners allow one more on each side, whereas the
    // whole area would take a million.
    EXPECT_LE(Graphics::Current().Record(Vec2(Studio::kSide)).Vertices().size(), 36u * 4);
}

TEST(Drawing, TintsFadesAndFlashes) {
    Studio app;
    SpriteRenderer& backdrop = AddSprite(app, "sprite: Plain, size: 4, color: [1, 0, 0], bottomColor: [0, 0, 1]");
    EXPECT_TRUE(app.Shows({{0, 191, kRed}, {0, 0, {0.5f, 0, 0.5f}}, {0, -192, kBlue}}));
    // Without a bottom colour the backdrop is plain red, on which the sums below rely.
    backdrop.bottomColor.reset();

    SpriteRenderer& renderer =
        AddSprite(app, "sprite: Quarters, color: [1, 1, 1, 0.5], material: {multiply: [1, 0.5, 1]}");
    // Green times the material gives 0.5 green. Half of that over half of the red backdrop makes
    // (0.5, 0.25, 0).
    EXPECT_TRUE(app.Shows({{24, 24, {0.5f, 0.25f, 0}}}));
    renderer.propertyBlock.SetColor(PropertyToId("_EmissionColor"), kWhite);
    renderer.propertyBlock.SetColor(PropertyToId("_MultiplyColor"), kRed);
    // The emission lifts both quarters to white, which at half opacity over red gives (1, 0.5,
    // 0.5). The clear quarter must not glow and shows the backdrop.
    EXPECT_TRUE(app.Shows({{-24, 24, {1, 0.5f, 0.5f}}, {24, 24, {1, 0.5f, 0.5f}}, {24, -24, kRed}}));
    renderer.propertyBlock.Clear();
    renderer.additive = true;
    // Adding keeps the whole red and puts half of the 0.5 green on top.
    EXPECT_TRUE(app.Shows({{24, 24, {1, 0.25f, 0}}}));

    renderer.inheritColor = true;
    renderer.GetTransform().SetParent(&backdrop.GetTransform());
    // The parent's red turns the green quarter black, and adding black changes nothing.
    EXPECT_TRUE(app.Shows({{24, 24, kRed}}));
}

TEST(Drawing, ShowsTheArcClockwiseFromTheTop) {
    Studio app;
    SpriteRenderer& dial = AddSprite(app, "sprite: Plain");
    for (const float arc : {0.0f, 45.0f, 180.0f, 200.0f, 330.0f, 360.0f}) {
        dial.material.SetFloat(PropertyToId("_Arc2"), arc);
        // The probes at 10, 40, 70 and so on stay at least 5 degrees from the end of any arc, so
        // rounding to whole pixels cannot carry one across.
        for (float angle = 10; angle < 360; angle += 30) {
            // Sine for x and cosine for y put angle 0 at the top and let it grow clockwise. The
            // radius of 40 stays inside the square, whose half side is 48.
            const Vec2 point = 40.0f * Vec2(std::sin(angle * kRadiansPerDegree), std::cos(angle * kRadiansPerDegree));
            EXPECT_TRUE(app.Shows({{int(point.x), int(point.y), angle < arc ? kWhite : kBlack}})) << arc;
        }
    }
}

TEST(Drawing, FillsAndClipsWithoutMovingThePicture) {
    Studio app;
    Sketch& sketch = AddSketch(app);
    const Rect area{-40, -40, 80, 80};
    const std::pair<FillMethod, Rect> cases[] = {
        {FillMethod::FromLeft, {-40, -40, 20, 80}},   {FillMethod::FromRight, {20, -40, 20, 80}},
        {FillMethod::FromBottom, {-40, -40, 80, 20}}, {FillMethod::FromTop, {-40, 20, 80, 20}},
        {FillMethod::Clockwise, {0, 0, 40, 40}},      {FillMethod::CounterClockwise, {-40, 0, 40, 40}}};
    // A quarter of the 80 pixel area is a strip of 20 pixels, or the quadrant beside the top for
    // the two turning methods.
    for (const auto& [method, filled] : cases) {
        sketch.paint = [&](DrawList& list) { list.AddSprite(nullptr, area, {.fill = {method, 0.25f}}); };
        EXPECT_EQ(app.BoxOf(kWhite), filled) << EnumName(method);
    }

    sketch.paint = [&](DrawList& list) {
        list.PushClip({-10, -100, 200, 200});
        // A nested clip narrows the outer one: x runs from -10 to 100 and y from -20 to 30.
        list.PushClip({-100, -20, 200, 50});
        list.AddSprite(Catalogue::Find<Sprite>("Quarters"), {-48, -48, 96, 96});
        list.PopClip();
        // With the inner clip gone the outer one holds again, cutting the bar from -50..50 to
        // -10..50, 60 pixels wide.
        list.AddSprite(nullptr, {-50, 60, 100, 10});
        list.PopClip();
    };
    EXPECT_EQ(app.BoxOf(kRed), (Rect{-10, 0, 10, 30}));
    EXPECT_EQ(app.BoxOf(kBlue), (Rect{-10, -20, 10, 20}));
    EXPECT_EQ(app.BoxOf(kWhite), (Rect{-10, 60, 60, 10}));
}

TEST(Drawing, PaintsTheScreenOverTheWorldAndWithoutACamera) {
    Studio app;
    AddSketch(app).paint = [](DrawList& list) { list.AddSprite(nullptr, {0, 0, 9, 9}, {.color = kRed}); };
    // Even the highest order on the Overlay layer stays below what is drawn on the screen.
    AddSprite(app, "sprite: Plain, sortingLayer: Overlay, sortingOrder: 99");
    EXPECT_TRUE(app.Shows({{5, 5, kRed}, {-5, -5, kWhite}}));
    app.camera.SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_TRUE(app.Shows({{5, 5, kRed}, {-5, -5, kBlack}}));
}

TEST(Camera, MapsPointsAsItDrawsThemAndSkipsWhatItCannotSee) {
    Studio app;
    AddSprite(app, "sprite: Plain");
    app.camera.GetTransform().SetPosition({1, 0.5f, -10});
    app.camera.GetTransform().SetRotation(Euler(0, 0, 90));
    const Camera& camera = *Camera::Main();
    // Seen from the camera, the origin is 0.5 units to the left and 1 up: 192 - 48 = 144 and 192 +
    // 96 = 288. The depth is the distance of 10 along z.
    EXPECT_LT(Distance(camera.WorldToScreenPoint({}), Vec3(144, 288, 10)), 1e-3f);
    EXPECT_LT(Length(camera.ViewportToWorldPoint(camera.WorldToViewportPoint({}))), 1e-5f);
    EXPECT_EQ(app.BoxOf(kWhite), Rect::Around({-48, 96}, Vec2(96)));

    // The view reaches 2 units to each side and the square begins 2.5 away, so nothing of it may
    // even be recorded.
    app.camera.GetTransform().SetPosition({3, 0, -10});
    EXPECT_TRUE(Graphics::Current().Record(Vec2(Studio::kSide)).Vertices().empty());
}

TEST(Drawing, ASteadyFrameIsACallForEachShaderAndAllocatesNothingOfOurs) {
    Studio app(true);
    for (int i = 0; i < 50; ++i) app.Spawn(Group(float(i) / 50, Square("[1, 1, 1]", 0, "material: {arc: 100}")));
    AddSprite(app, "sprite: Quarters, drawMode: Tiled, size: 9");
    auto& label = app.Spawn("{}").AddComponent<WorldText>();
    label.SetText("<color=#FF0000>+<sprite name=money>1000</color>");
    // This frame is drawn, unlike those of a default Studio. It sets the count of draw calls and
    // lets the buffers grow before allocations are counted.
    app.Step();
    EXPECT_EQ(Graphics::Current().DrawCalls(), 2);
    const auto changeTextAndRecord = [&] {
        // The text differs from the one shown, so the layout has to be made anew, yet it is
        // shorter and fits the memory in use.
        label.SetText("<color=#FF0000>+<sprite name=money>999</color>");
        Graphics::Current().Record(Vec2(Studio::kSide));
    };
    EXPECT_EQ(CountAllocations(changeTextAndRecord), 0u);
}

TEST(Atlas, NeedsItsPixelsOnlyToPaintAndReportsDamage) {
    const TempFolder content;
    {
        Studio original;
        // The damage is done to a copy, since the packed art is shared by the tests of the whole
        // run. The block ends the app before the files change.
        std::filesystem::copy(App::Current().Options().contentDir + "/art", content.Path() + "/art");
    }
    std::filesystem::resize_file(content.Path() + "/art/atlas.pixels", 100);
    {
        TestApp app({.contentDir = content.Path()});
        // With the pixels cut short the sprites can still be found and measured; the error comes
        // with the first painting.
        EXPECT_EQ(Catalogue::Get<Sprite>("Frame").PixelSize(), Vec2(48));
        EXPECT_THROW(Graphics::Current().Screenshot(), ContentError);
    }
    std::filesystem::resize_file(content.Path() + "/art/atlas.index", 500);
    // A damaged index does not stop the app from starting, but asking for the atlas throws.
    TestApp app({.contentDir = content.Path()});
    EXPECT_THROW(Atlas::Current(), ContentError);
}

}  // namespace
}  // namespace saltpaw
