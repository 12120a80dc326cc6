/*
 * Checks where UI rectangles end up on a 1080 by 1920 screen, from the written form of a single
 * UiRect up to nested layout groups that size themselves. A typical test builds objects from text,
 * changes one thing, lets Step run a frame and then compares an area with Covers. Those areas read
 * as x, y, width and height, counted from the bottom left corner of the screen. Counter, a
 * controller that only counts its passes, shows when layout runs at all.
 */
#include "engine/app/Screen.h"
#include "engine/assets/DataNode.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutController.h"
#include "engine/ui/layout/LayoutElement.h"
#include "tests/support/UiTestApp.h"

namespace saltpaw {
namespace {

TEST(UiRect, IsPlacedAsItsWrittenFormSays) {
    // Without an anchor the rectangle sits in the middle: 1080 / 2 - 100 = 440 and 1920 / 2 - 50 =
    // 910. A corner anchor also serves as the pivot, so 24 below the top with a height of 80 gives
    // y = 1920 - 24 - 80 = 1816. Margins run left, top, right, bottom: 10 and 30 leave a width of
    // 1040, 20 and 40 a height of 1860.
    const std::pair<const char*, Rect> cases[] = {
        {"{size: [200, 100]}", {440, 910, 200, 100}},
        {"{anchor: TopLeft, position: [24, -24], size: [300, 80]}", {24, 1816, 300, 80}},
        {"{anchor: BottomRight, position: [-10, 10], size: 100}", {970, 10, 100, 100}},
        {"{anchor: Stretch, margins: [10, 20, 30, 40]}", {10, 40, 1040, 1860}},
        {"{anchor: StretchTop, size: [0, 120], position: [0, -40], margins: [18, 0, 0, 0]}", {18, 1760, 1062, 120}},
        {"{anchorMin: [0, 0], anchorMax: [0.5, 1], pivot: [0, 0.5]}", {0, 0, 540, 1920}},
    };
    for (const auto& [form, area] : cases) {
        UiTestApp app;
        const SceneObject& original = app.Show(fmt::format("{{name: A, components: {{UiRect: {}}}}}", form));
        EXPECT_TRUE(app.Covers("A", area)) << form;
        // A copy must land on the same area as its original, so what was read from the text has to
        // survive cloning. The new name keeps the two apart when Covers looks them up.
        Instantiate(original, &app.canvas.GetTransform()).SetName("Copy");
        EXPECT_TRUE(app.Covers("Copy", area)) << form;
    }
}

// Margins only mean something along an axis whose anchors are apart. The default anchor is a
// single point, so the content is refused instead of the margins being ignored.
TEST(UiRect, RejectsMarginsWithNothingToStretch) {
    UiTestApp app;
    EXPECT_THROW(app.Show("components: {UiRect: {margins: 5}}"), ContentError);
}

TEST(UiRect, SharesItsPositionWithTheTransformAndFollowsANewParent) {
    UiTestApp app;
    SceneObject& box = app.Spawn("{name: Box, components: {UiRect: {anchor: TopLeft, position: [10, -10], size: 50}}}");
    // The box was spawned outside the canvas, so its written position only gains a meaning here.
    // Keep::LocalPose carries the numbers over unchanged: its top is 10 below 1920, and its bottom
    // 50 lower, at 1860.
    box.GetTransform().SetParent(&app.canvas.GetTransform(), Keep::LocalPose);
    EXPECT_TRUE(app.Covers("Box", {10, 1860, 50, 50}));

    // Moving the transform must show in the anchored position as well. The anchor is the top left
    // corner at (0, 1920), so (100, 1820) reads as (100, -100).
    box.GetTransform().SetPosition2D({100, 1820});
    EXPECT_EQ(app.At<UiRect>("Box").AnchoredPosition(), Vec2(100, -100));

    SceneObject& panel = app.Show("{name: Panel, components: {UiRect: {position: [0, 200], size: 400}}}");
    // Keep::WorldPose holds the place on the screen, so the numbers relative to the new parent
    // have to change instead. The top stays at 1820 and the bottom at 1770.
    box.GetTransform().SetParent(&panel.GetTransform(), Keep::WorldPose);
    EXPECT_TRUE(app.Covers("Panel/Box", {100, 1770, 50, 50}));
}

TEST(Canvas, HoldsTheReferenceScreenAtAnyShape) {
    UiTestApp app;
    app.Show("{name: Corner, components: {UiRect: {anchor: TopRight, size: 100}}}");
    app.Show("{name: Hidden, active: false, components: {UiRect: {anchor: Stretch}}}");
    app.Show("{name: Design, components: {UiRect: {size: [1080, 1920]}}}");

    // The canvas scales by the smaller of the two ratios, so that 1080 by 1920 units always fit.
    // Here these are 540 / 1080 = 0.5 and 1260 / 1920 = 0.66, so 100 units become 50 pixels and
    // the design area is centred with (1260 - 960) / 2 = 150 pixels below it.
    Screen::Current().SetResolution(540, 1260);
    app.Step();
    EXPECT_TRUE(app.Covers("Corner", {490, 1210, 50, 50}));
    EXPECT_TRUE(app.Covers("Design", {0, 150, 540, 960}));

    // Now the height limits the scale to 1, and the extra width is split into 180 on either side.
    // Anchors still refer to the real screen edges, which is why Corner moves out to 1340.
    Screen::Current().SetResolution(1440, 1920);
    app.Step();
    EXPECT_TRUE(app.Covers("Corner", {1340, 1820, 100, 100}));
    EXPECT_TRUE(app.Covers("Design", {180, 0, 1080, 1920}));
    // An inactive object follows the new screen size too, so it is already in place when it is
    // switched on.
    EXPECT_TRUE(app.Covers("Hidden", {0, 0, 1440, 1920}));
}

TEST(Layout, AColumnFollowsItsChildrenWithinTheFrame) {
    UiTestApp app;
    app.Show(R"(
name: List
components:
  UiRect: {anchor: TopLeft, size: [400, 0]}
  VerticalLayout: {padding: 10, spacing: 5, stretch: true}
  SizeFitter: {height: true}
children:
  - {name: A, components: {UiRect: {size: 100}}}
  - {name: B, components: {UiRect: {size: 50}}}
  - {name: Badge, components: {UiRect: {size: 20}, LayoutElement: {ignore: true}}})");
    // The height is 10 + 100 + 5 + 50 + 10 = 175. Badge is ignored and adds neither its size nor a
    // gap.
    EXPECT_TRUE(app.Covers("List", {0, 1745, 400, 175}));
    EXPECT_TRUE(app.Covers("List/B", {10, 1755, 380, 50}));

    // A change of sibling order alone must cause a new layout. B is then first, directly under the
    // top padding: 1920 - 10 - 50 = 1860.
    app.At<UiRect>("List/A").GetTransform().SetAsLastSibling();
    app.Step();
    EXPECT_TRUE(app.Covers("List/B", {10, 1860, 380, 50}));

    // An inactive child gives up its place and its spacing, so A moves up to the top padding.
    app.At<UiRect>("List/B").Object().SetActive(false);
    app.Step();
    EXPECT_TRUE(app.Covers("List/A", {10, 1810, 380, 100}));

    app.At<UiRect>("List/A").Object().Destroy();
    app.Step(2);
    // With no child left to place, only the two paddings of 10 remain.
    EXPECT_TRUE(app.Covers("List", {0, 1900, 400, 20}));
}

TEST(Layout, FlexibleTabsShareTheRowWhenOneWidens) {
    UiTestApp app;
    app.Show(R"(
name: Tabs
components: {UiRect: {anchor: BottomLeft, size: [400, 100]}, HorizontalLayout: {align: Bottom}}
children:
  - {name: A, components: {UiRect: {size: 80}, LayoutElement: {preferredSize: [200, 0], flexible: 1}}}
  - {name: B, components: {UiRect: {size: 60}, LayoutElement: {preferredSize: [200, 0], flexible: 1}}})");
    // The row now wants 260 + 200 = 460 but has 400. The missing 60 are taken in equal parts
    // because both weigh 1, which leaves 230 and 170. The zero heights in the preferred sizes
    // leave the tabs at their own 80 and 60.
    app.At<LayoutElement>("Tabs/A").SetPreferredSize({260, 0});
    app.Step();
    EXPECT_TRUE(app.Covers("Tabs/A", {0, 0, 230, 80}));
    EXPECT_TRUE(app.Covers("Tabs/B", {230, 0, 170, 60}));
}

TEST(Layout, AGridWrapsToItsWidth) {
    UiTestApp app;
    SceneObject& grid = app.Show(R"(
name: Grid
components:
  UiRect: {anchor: TopLeft, size: [320, 0]}
  GridLayout: {cellSize: 100, spacing: 10}
  SizeFitter: {height: true})");
    // Three cells and two gaps need exactly 3 * 100 + 2 * 10 = 320, so a row that fits to the
    // pixel must not wrap early. The fourth child opens a second row, and the height becomes 210.
    for (int i = 0; i < 4; ++i)
        app.Spawn(fmt::format("{{name: C{}, components: {{Image: {{}}}}}}", i), &grid.GetTransform());
    app.Step();
    EXPECT_TRUE(app.Covers("Grid", {0, 1710, 320, 210}));
    EXPECT_TRUE(app.Covers("Grid/C2", {220, 1820, 100, 100}));
    EXPECT_TRUE(app.Covers("Grid/C3", {0, 1710, 100, 100}));
}

TEST(Layout, AGridLeavesTheStartOfItsFirstRowFree) {
    UiTestApp app;
    SceneObject& grid = app.Show(R"(
name: Grid
components:
  UiRect: {anchor: TopLeft, size: [340, 0]}
  GridLayout: {cellSize: 100, spacing: 10, firstRowInset: 120}
  SizeFitter: {height: true})");
    // The inset takes 120 from the first row only. The remaining 220 hold two cells (210), while
    // later rows hold three (320 of 340). Six children therefore fill rows of two, three and one,
    // and the height is 3 * 100 + 2 * 10 = 320.
    for (int i = 0; i < 6; ++i)
        app.Spawn(fmt::format("{{name: C{}, components: {{Image: {{}}}}}}", i), &grid.GetTransform());
    app.Step();
    EXPECT_TRUE(app.Covers("Grid", {0, 1600, 340, 320}));
    EXPECT_TRUE(app.Covers("Grid/C0", {120, 1820, 100, 100}));
    EXPECT_TRUE(app.Covers("Grid/C1", {230, 1820, 100, 100}));
    EXPECT_TRUE(app.Covers("Grid/C2", {0, 1710, 100, 100}));
    EXPECT_TRUE(app.Covers("Grid/C4", {220, 1710, 100, 100}));
    EXPECT_TRUE(app.Covers("Grid/C5", {0, 1600, 100, 100}));

    // Where the inset leaves no room for a cell, the first row stays empty.
    app.At<UiRect>("Grid").SetLength(0, 210);
    // 210 - 120 = 90 is too narrow for a cell of 100. C0 starts in the second row, two cells fit
    // in each row from there, and C5 ends up in the fourth row at 1920 - 3 * 110 - 100 = 1490.
    app.Step();
    EXPECT_TRUE(app.Covers("Grid/C0", {0, 1710, 100, 100}));
    EXPECT_TRUE(app.Covers("Grid/C5", {110, 1490, 100, 100}));
}

TEST(Layout, AWrappedTextPushesNestedGroupsOpen) {
    UiTestApp app;
    app.Show(R"(
name: Outer
components: {UiRect: {size: [300, 0]}, VerticalLayout: {stretch: true}, SizeFitter: {height: true}}
children:
  - name: Inner
    components: {VerticalLayout: {padding: 10, stretch: true}, SizeFitter: {height: true}}
    children:
      - {name: Text, components: {Text: {text: One, wrap: true}, SizeFitter: {height: true}}})");
    // The 20 are the paddings of Inner, so the rest is the height of one line of text.
    const float line = app.At<UiRect>("Outer").Size().y - 20;
    ASSERT_GT(line, 20);

    app.At<Text>("Outer/Inner/Text").SetText("Sardines sardines sardines sardines sardines");
    // One frame has to be enough for the whole chain: the width comes down from Outer to the text,
    // the text wraps within it, and the new height climbs back through both groups. The text width
    // stays at 300 - 2 * 10 = 280.
    app.Step();
    EXPECT_GT(app.At<UiRect>("Outer").Size().y - 20, 2.5f * line);
    EXPECT_EQ(app.At<UiRect>("Outer/Inner/Text").Size().x, 280);
}

// Counts how often layout calls it. With grows set it enlarges its own rectangle in every pass, so
// each pass gives cause for another one.
class Counter final : public LayoutController {
public:
    int runs = 0;
    bool grows = false;

private:
    void Arrange(UiRect& rect) override {
        ++runs;
        if (grows) rect.SetSize(rect.Size() + 1.0f);
    }
};

TEST(Layout, RunsOnlyOnChangeAndGivesUpOnOneThatNeverSettles) {
    UiTestApp app;
    Counter& counter = app.Show("{name: Box, components: {UiRect: {size: 10}}}").AddComponent<Counter>();
    app.Step(10);
    // Adding the component causes the one run, and the other frames must add none.
    EXPECT_EQ(counter.runs, 1);

    counter.grows = true;
    // Setting the flag is no change that layout could notice, so the new size starts the endless
    // round. Exactly one error over ten frames means that it is neither silent nor reported again
    // each frame.
    app.At<UiRect>("Box").SetSize({20, 20});
    app.Step(10);
    EXPECT_EQ(app.TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace saltpaw
