/*
 * Checks which colliders meet, who is told, and what overlap queries find, in two and three
 * dimensions. Objects are spawned from text, moved or switched, and stepped; their Witness
 * components write each meeting and parting into one list per app, which the tests take and
 * compare. Taking empties the list, so each check sees what happened since the one before.
 */
#include <gmock/gmock.h>

#include "engine/assets/SettingsAsset.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics3D.h"
#include "tests/support/Allocations.h"
#include "tests/support/TestApp.h"

namespace saltpaw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using Reports = std::vector<std::string>;

class Witness final : public Component {
public:
    void OnTriggerEnter(Collider2D& other) override {
        PerApp<Reports>().push_back(Name() + " meets " + other.Name());
        // Runs after the report is written, so whatever the handler causes, such as switching the
        // object off, is listed behind it.
        onEnter();
    }

    void OnTriggerExit(Collider2D& other) override { PerApp<Reports>().push_back(Name() + " leaves " + other.Name()); }

    Handler<> onEnter;
};

class Physics : public testing::Test {
protected:
    Physics() {
        // The spawned texts name Witness, so it has to be registered before the first Spawn.
        app.Register<Witness>();
        const DataNode layers = DataNode::Parse("{names: [Fish], apart: [[Fish, Fish]]}", "Layers");
        Catalogue::Add("", "Layers", std::make_unique<SettingsAsset>(layers));
    }

    SceneObject& Cat() {
        return app.Spawn("{name: Cat, components: {Body2D: {}, CircleCollider2D: {radius: 0.5}, Witness: {}}}");
    }
    SceneObject& Pad(Transform* parent = nullptr) {
        return app.Spawn("{name: Pad, components: {BoxCollider2D: {size: [2, 2], trigger: true}, Witness: {}}}",
                         parent);
    }

    static Reports Take() { return std::exchange(PerApp<Reports>(), {}); }

    Reports StepAndTake() {
        // A meeting that was wrongly reported again on the second step would show up as an extra
        // entry.
        app.Step(2);
        return Take();
    }

    TestApp app;
};

TEST_F(Physics, ReportsOnceToBothObjectsAndNotToTheirParents) {
    // The scale of 2 makes the pad 4 units wide, from x = 3 to 7 and y = -2 to 2. The stall has a
    // Witness too, whose reports would break the exact lists below.
    SceneObject& stall = app.Spawn("{name: Stall, position: [5, 0], scale: 2, components: {Witness: {}}}");
    Pad(&stall.GetTransform());
    Transform& cat = Cat().GetTransform();
    // With a radius of 0.5 the cat reaches x = 2.9 here and 3.1 after the next move, just short of
    // the pad's edge at 3 and just past it.
    cat.SetPosition2D({2.4f, 0});
    EXPECT_THAT(StepAndTake(), IsEmpty());
    cat.SetPosition2D({2.6f, 0});
    EXPECT_THAT(StepAndTake(), UnorderedElementsAre("Pad meets Cat", "Cat meets Pad"));
    cat.SetPosition2D({5, 0});
    EXPECT_THAT(StepAndTake(), IsEmpty());
    // The cat is 0.4 from the corner (7, 2) on both axes, about 0.57 away and so clear of it,
    // though the boxes around the two shapes still overlap.
    cat.SetPosition2D({7.4f, 2.4f});
    EXPECT_THAT(StepAndTake(), UnorderedElementsAre("Pad leaves Cat", "Cat leaves Pad"));
}

TEST_F(Physics, SwitchingAroundABodyReportsToBothSides) {
    Cat();
    SceneObject& pad = Pad();
    // Drops the reports of the first meeting, since both objects start at the origin.
    StepAndTake();
    pad.GetComponent<Collider2D>()->SetEnabled(false);
    // Taken without a step: switching off reports the parting at once, while a new meeting waits
    // for a step.
    EXPECT_THAT(Take(), UnorderedElementsAre("Pad leaves Cat", "Cat leaves Pad"));
    pad.GetComponent<Collider2D>()->SetEnabled(true);
    EXPECT_THAT(StepAndTake(), UnorderedElementsAre("Pad meets Cat", "Cat meets Pad"));
    pad.SetActive(false);
    EXPECT_THAT(Take(), UnorderedElementsAre("Pad leaves Cat", "Cat leaves Pad"));
    pad.SetActive(true);
    StepAndTake();
    pad.Destroy();
    EXPECT_THAT(StepAndTake(), UnorderedElementsAre("Pad leaves Cat", "Cat leaves Pad"));
}

TEST_F(Physics, NothingMeetsWithinOneBodyWithoutABodyOrATriggerOrAcrossLayersKeptApart) {
    // In order: both colliders belong to the parent's body, neither has a body, neither is a
    // trigger, and both are on the Fish layer, which is kept apart from itself.
    const std::pair<const char*, const char*> pairs[] = {
        {"components: {Body2D: {}, CircleCollider2D: {}}", "components: {BoxCollider2D: {trigger: true}}"},
        {"components: {CircleCollider2D: {}}", "components: {BoxCollider2D: {trigger: true}}"},
        {"components: {CircleCollider2D: {}}", "components: {Body2D: {}, BoxCollider2D: {}}"},
        {"{layer: Fish, components: {CircleCollider2D: {}}}",
         "{layer: Fish, components: {Body2D: {}, BoxCollider2D: {trigger: true}}}"},
    };
    for (const auto& [parent, child] : pairs) {
        SceneObject& root = app.Spawn(parent);
        app.Spawn(child, &root.GetTransform()).AddComponent<Witness>();
        EXPECT_THAT(StepAndTake(), IsEmpty()) << parent << child;
        // All pairs lie at the origin, so one left active could meet the next.
        root.SetActive(false);
    }
}

TEST_F(Physics, AShotHitsTheFirstSmallFishThatItFlewThrough) {
    app.Spawn(
        "{name: Far, position: [1.1, 0], components: {Body2D: {}, CircleCollider2D: {radius: 0.1}, Witness: {}}}");
    // Near is spawned after Far and has no Witness. The order of spawning thus cannot pass for the
    // order of flight, and only the shot reports this meeting.
    app.Spawn("{name: Near, position: [0.6, 0], components: {Body2D: {}, BoxCollider2D: {size: 0.1}}}");
    SceneObject& shot = app.Spawn(
        "{name: Shot, components: {Body2D: {continuous: true}, CircleCollider2D: {radius: 0.1, trigger: true}, "
        "Witness: {}}}");
    // Switching the shot off inside its first report must end the flight there, so Far is not met.
    shot.GetComponent<Witness>()->onEnter = [&] { shot.SetActive(false); };
    app.Step();
    // The shot jumps from 0 to 1.5 and overlaps neither fish at the end. Only the path between the
    // two places can find them.
    shot.GetComponent<Body2D>()->SetPosition({1.5f, 0});
    EXPECT_THAT(StepAndTake(), ElementsAre("Shot meets Near", "Shot leaves Near"));

    shot.GetComponent<Witness>()->onEnter = {};
    shot.SetActive(true);
    // On the way back from 1.5 the shot crosses Far, which spans 1.0 to 1.2, and rests at 0.75 to
    // 0.95, short of Near, which ends at 0.65. It both meets and leaves Far within one flight.
    shot.GetComponent<Body2D>()->SetPosition({0.85f, 0});
    EXPECT_THAT(StepAndTake(), ElementsAre("Shot meets Far", "Far meets Shot", "Shot leaves Far", "Far leaves Shot"));
}

TEST_F(Physics, OverlapQueriesSeeThePresentByLayerInAFixedOrder) {
    auto* circle =
        app.Spawn("{layer: Fish, position: [9, 9], components: {CircleCollider2D: {}}}").GetComponent<Collider2D>();
    auto* box =
        app.Spawn("{layer: Fish, position: [2, 2], components: {BoxCollider2D: {}}}").GetComponent<Collider2D>();
    Cat();
    // Moved without a step before the queries, which must find the circle at its new place.
    circle->GetTransform().SetPosition2D({2, -2});

    std::array<Collider2D*, 2> hits{};
    constexpr std::uint32_t kFish = 1 << 1;
    // The cat lies inside the circle but not on the Fish layer, and both fish are more than 2
    // away.
    EXPECT_EQ(Physics2D::OverlapCircle({}, 2, kFish, hits), 0);
    // Three colliders are in reach but the array holds two, so the count stops at 2 and the cat,
    // spawned last, is left out.
    EXPECT_EQ(Physics2D::OverlapCircle({}, 2.4f, ~0u, hits), 2);
    EXPECT_THAT(hits, ElementsAre(circle, box));
    // Turned by 45 degrees, the long strip runs through the box at (2, 2) and passes the circle at
    // (2, -2).
    EXPECT_EQ(Physics2D::OverlapBox({}, {8, 0.2f}, 45, kFish, hits), 1);
    EXPECT_EQ(hits[0], box);
}

TEST_F(Physics, SolidsOverlapByTheirTrueShapes) {
    app.Spawn("{position: [0, 0, 5], scale: 2, components: {SphereCollider: {radius: 0.5}}}");
    app.Spawn("{rotation: 45, components: {BoxCollider: {size: [2, 2, 2]}}}");
    std::array<Collider3D*, 4> hits{};
    // From z = 2.5 both surfaces are 1.5 away: the box ends at z = 1, and the sphere, whose radius
    // is scaled to 1, begins at z = 4.
    EXPECT_EQ(Physics3D::OverlapSphere({0, 0, 2.5f}, 1.6f, ~0u, hits), 2);
    EXPECT_EQ(Physics3D::OverlapSphere({0, 0, 2.5f}, 1.4f, ~0u, hits), 0);
    EXPECT_EQ(Physics3D::OverlapSphere({}, 9, 1 << 1, hits), 0);
    // The turned box has a corner at x = 1.41, which this query reaches. At (1, 1) the next one
    // lies within the bounds of the box but beyond its slanted side.
    EXPECT_EQ(Physics3D::OverlapBox({1.5f, 0, 0}, Vec3(0.2f), {}, ~0u, hits), 1);
    EXPECT_EQ(Physics3D::OverlapBox({1, 1, 0}, Vec3(0.2f), {}, ~0u, hits), 0);
    // The sizes are half extents: turned by 90 degrees, the 2.1 lies along x and reaches from 3
    // down to 0.9, inside the sphere's radius of 1.
    EXPECT_EQ(Physics3D::OverlapBox({3, 0, 5}, {0.1f, 2.1f, 0.1f}, Euler(0, 0, 90), ~0u, hits), 1);
}

TEST_F(Physics, WalkingOverPadsAllocatesNothing) {
    app.Spawn("{components: {BoxCollider2D: {trigger: true}}}");
    Transform& cat = app.Spawn("{components: {Body2D: {}, CircleCollider2D: {}}}").GetTransform();
    const auto walk = [&] {
        for (int frame = -30; frame < 30; ++frame) {
            cat.SetPosition2D({0.1f * static_cast<float>(frame), 0});
            app.Step();
        }
    };
    // The first walk, which enters and leaves the pad, may allocate; the second repeats it and may
    // not.
    walk();
    EXPECT_EQ(CountAllocations(walk), 0u);
}

}  // namespace
}  // namespace saltpaw
