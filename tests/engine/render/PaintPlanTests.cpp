/*
 * Checks which triangles the paint plan keeps when one sprite lies over another, and when it may
 * copy texels instead of blending them. The fixture fills an alpha map with made-up pixels,
 * records a draw list and rebuilds the plan from it, so no picture is painted. The tests then
 * count the triangles over single pixels or look at the shaders of the passes.
 */
#include <gtest/gtest.h>

#include "engine/render/gl/AlphaMap.h"
#include "engine/render/gl/PaintPlan.h"
#include "tests/support/Allocations.h"

namespace saltpaw {
namespace {

constexpr int kSide = 256;
constexpr Rect kCanvas{0, 0, kSide, kSide};

/// A sprite whose thirds are, from the left, opaque, see-through and clear, to be laid over a plain backdrop.
class PaintPlanTest : public testing::Test {
protected:
    PaintPlanTest() {
        std::vector<atlas::Pixel> pixels;
        pixels.reserve(96 * 96);
        // The column picks the alpha: pixel 100 is column 4 of its row and opaque, pixel 136 is
        // column 40 and gets 128.
        for (int i = 0; i < 96 * 96; ++i)
            pixels.push_back({0, 0, 0, std::array<std::uint8_t, 3>{255, 128, 0}[i % 96 / 32]});
        alpha.Add(thirds.Record().region, pixels.data());
        alpha.Add(opaque.Record().region, std::vector<atlas::Pixel>(64 * 64, {9, 9, 9, 255}).data());
    }

    void Plan(const SpriteStyle& style, const Affine& pose = {}) {
        list.Begin(Vec2(kSide));
        list.AddSprite(nullptr, kCanvas);
        // Set after the backdrop is added, so that the pose turns the sprite alone.
        list.SetTransform(pose);
        list.AddSprite(&thirds, kCanvas, style);
        plan.Rebuild(list, glm::ivec2(kSide));
    }

    /// How many of the plan's triangles paint the pixel.
    int LayersAt(int x, int y) const {
        // Odd offsets keep the point off edges and diagonals that run through pixel corners or
        // centres, where a triangle could be counted twice or not at all.
        const Vec2 point(float(x) + 0.51f, float(y) + 0.53f);
        int layers = 0;
        for (std::size_t i = 0; i < plan.Indices().size(); i += 3) {
            const auto spoke = [&](int k) { return plan.Vertices()[plan.Indices()[i + k % 3]].position - point; };
            // The point is inside when all three corners turn the same way around it. Either way
            // counts, so mirrored triangles are found too.
            const auto turnsLeft = [&](int k) { return spoke(k).x * spoke(k + 1).y > spoke(k).y * spoke(k + 1).x; };
            layers += turnsLeft(0) == turnsLeft(1) && turnsLeft(1) == turnsLeft(2);
        }
        return layers;
    }

    const Sprite thirds{{.frame = {0, 0, 96, 96}, .content = {0, 0, 96, 96}, .region = {0, 0, 0, 96, 96}}};
    const Sprite opaque{{.frame = {0, 0, 64, 64}, .content = {0, 0, 64, 64}, .region = {0, 100, 0, 64, 64}}};
    // The plan is built from this map, so the map has to be declared before it.
    AlphaMap alpha{1};
    DrawList list{{0, 200, 200, 1, 1}};
    PaintPlan plan{alpha};
};

TEST_F(PaintPlanTest, LeavesOutOnlyWhatIsHiddenOrClear) {
    Plan({});
    // Stretched to 256 pixels, the thirds meet at 85.3 and 170.7. The opaque third hides the
    // backdrop, and the clear one is not painted itself.
    EXPECT_EQ(LayersAt(30, 100), 1);
    // Pixel 171 lies just past the see-through third and must still have both layers, so the cut
    // may not be made too close.
    for (int x = 85; x < 172; ++x) EXPECT_EQ(LayersAt(x, 100), 2) << x;
    EXPECT_EQ(LayersAt(230, 100), 1);
    // The plan above has already sized the buffers; the same plan again must reuse them.
    EXPECT_EQ(CountAllocations([&] { Plan({}); }), 0u);

    // A slight transparency or adding lets the backdrop through, so it must stay even under opaque
    // texels.
    for (const SpriteStyle& seeThrough : {SpriteStyle{.color = {1, 1, 1, 0.9f}}, SpriteStyle{.additive = true}}) {
        Plan(seeThrough);
        EXPECT_EQ(LayersAt(30, 100), 2);
    }
}

TEST_F(PaintPlanTest, LeavesNoHoleBesideATurnedOrMirroredSprite) {
    for (const float mirror : {1.0f, -1.0f}) {
        // The axes (0.8, 0.6) and (-0.6, 0.8) are a turn of about 37 degrees. Where the backdrop
        // is cut away, the slanted sprite has to cover the gap completely.
        Plan({}, {.x = Vec3(0.8f, 0.6f, 0) * mirror, .y = {-0.6f, 0.8f, 0}, .origin = {150, 40, 0}});
        for (int y = 0; y < kSide; y += 5) {
            for (int x = 0; x < kSide; x += 5) ASSERT_GE(LayersAt(x, y), 1) << x << ", " << y;
        }
    }
}

TEST_F(PaintPlanTest, CopiesOnlyOpaqueWhiteTexelsThatFallOneToAPixel) {
    struct Case {
        const Sprite& sprite;
        Rect area;
        Color color;
        bool isCopy;
    };
    const Color white = Color::White();
    // The shift by a quarter pixel keeps 64 texels on 64 pixels and may be copied. Stretching to
    // 80, a tint, or texels that are not opaque each rule it out.
    for (const auto& [sprite, area, color, isCopy] : {
             Case{opaque, {10.25f, 20, 64, 64}, white, true},
             Case{opaque, {10, 20, 80, 64}, white, false},
             Case{opaque, {10, 20, 64, 64}, {1, 0.5f, 0.5f, 1}, false},
             Case{thirds, {10, 20, 96, 96}, white, false},
         }) {
        list.Begin(Vec2(kSide));
        list.AddSprite(nullptr, kCanvas);
        list.AddSprite(&sprite, area, {.color = color});
        plan.Rebuild(list, glm::ivec2(kSide));
        const auto copies = [](const PaintPlan::Pass& pass) { return pass.shader == PaintPlan::Shader::Copy; };
        EXPECT_EQ(std::ranges::any_of(plan.Passes(), copies), isCopy) << area.width << " " << color.g;
    }
}

}  // namespace
}  // namespace saltpaw
