/*
 * Checks the area searches that fill a list of hittable targets and the pickers that choose one
 * from such a list. A search writes into a buffer owned by the caller and returns how many entries
 * are valid, so a test trims the buffer to that count before comparing. The pickers take the count
 * as well and look no further. Results are compared by pointer, order included.
 */
#include <gmock/gmock.h>

#include "framework/core/combat/PimblePhysics.h"
#include "framework/core/combat/PimblePhysics2D.h"
#include "tests/support/Allocations.h"
#include "tests/support/Dummy.h"
#include "tests/support/TestApp.h"

namespace saltpaw {
namespace {

using testing::ElementsAre;

// A mask with every bit set, so that no layer is filtered out.
constexpr std::uint32_t kAllLayers = ~0u;

struct Targeting : testing::Test {
    Dummy* Place(Vec3 at) {
        // Carries both a 2D and a 3D collider, so the same placement serves both families of
        // searches.
        return &app.Spawn(fmt::format("{{position: [{}, {}, {}], components: {{CircleCollider2D: {{radius: 0.1}}, "
                                      "SphereCollider: {{radius: 0.1}}}}}}",
                                      at.x, at.y, at.z))
                    .AddComponent<Dummy>();
    }
    // The count must not exceed the buffer's size. Entries behind it are leftovers and no part of
    // the result.
    TargetQuery::Targets First(int count) const { return {targets.begin(), targets.begin() + count}; }

    TestApp app;
    TargetQuery::Targets targets;
};

TEST_F(Targeting, KeepsWhatCanBeHitInOrderAndComplainsOfWhatNeverCan) {
    Dummy* first = Place({1, 0, 0});
    SceneObject& rock = app.Spawn("{name: Rock, components: {CircleCollider2D: {}}}");
    // Lies within the circle but is switched off as a target, which is skipped silently; the rock,
    // lacking the interface altogether, is reported by name.
    Place({0, 1, 0})->isHitable = false;
    Dummy* last = Place({-1, 0, 0});
    Place({9, 0, 0});
    const auto search = [&] { return PimblePhysics2D::OverlapCircle({}, 360, {1, 0}, 0, 5, kAllLayers, targets); };

    EXPECT_THAT(First(search()), ElementsAre(first, last));
    EXPECT_THAT(app.TakeErrors(), ElementsAre("PimblePhysics2D: IHitable 컴포넌트 탐색 실패, 대상 = Rock"));

    // Without the rock no error text is built, and the buffer has already grown in the first
    // search, so a repeat must not allocate.
    rock.SetActive(false);
    EXPECT_EQ(CountAllocations(search), 0u);
    EXPECT_THAT(First(PimblePhysics2D::OverlapBox({-1, 0}, {0.5f, 4}, 0, {}, kAllLayers, targets)), ElementsAre(last));
    // The box search found one target, yet the buffer keeps the size it had; shrinking is left out
    // and the count alone marks the valid part.
    EXPECT_EQ(targets.size(), 4u);
}

TEST_F(Targeting, AConeTakesInItsEdgeAndLeavesOutWhatIsTooNear) {
    Place({0.5f, 0, 0});
    // A 90 degree cone reaches 45 degrees to each side. This target sits exactly at 45 and counts
    // as inside; the one at (2, -2.1) is at about 46.4 and does not.
    Dummy* onEdge = Place({2, 2, 0});
    Place({2, -2.1f, 0});
    // At distance 1 it equals the minimum range, which is inclusive, while the target at 0.5 is
    // too near.
    Dummy* onRim = Place({1, 0, 0});

    EXPECT_THAT(First(PimblePhysics2D::OverlapCircle({}, 90, {1, 0}, 1, 5, kAllLayers, targets)),
                ElementsAre(onEdge, onRim));
    EXPECT_THAT(First(PimblePhysics::OverlapSphere({}, 90, {1, 0, 0}, 1, 5, kAllLayers, targets)),
                ElementsAre(onEdge, onRim));
    const auto isHigh = [](Vec3 at) { return at.y > 1; };
    EXPECT_THAT(First(PimblePhysics::OverlapBox({}, Vec3(3), {}, {}, kAllLayers, targets, isHigh)),
                ElementsAre(onEdge));
}

TEST_F(Targeting, PicksTheFirstOfEqualsAndNothingOfNone) {
    // Entries 1 and 2 tie at distance 1, and entries 3 and 4 at distance 5. Depth counts in the 2D
    // pickers too, otherwise entry 3 would be nearest at 0.
    targets = {Place({2, -0.1f, 0}), Place({0, 1, 0}), Place({-1, 0, 0}), Place({0, 0, 5}), Place({0, 0, -5})};

    EXPECT_EQ(PimblePhysics2D::GetNearestTargetByDistance({}, 5, targets), targets[1]);
    EXPECT_EQ(PimblePhysics2D::GetFurthestTargetRanged({}, 5, targets), targets[3]);
    EXPECT_EQ(PimblePhysics2D::GetNearestTargetByAngle({}, {1, 0}, 3, targets), targets[1]);
    EXPECT_EQ(PimblePhysics2D::GetTargetRandom(1, targets), targets[0]);
    // A count of zero yields null even though the list itself is filled.
    EXPECT_EQ(PimblePhysics2D::GetNearestTargetByDistance({}, 0, targets), nullptr);
    EXPECT_EQ(PimblePhysics2D::GetTargetRandom(0, targets), nullptr);
}

}  // namespace
}  // namespace saltpaw
