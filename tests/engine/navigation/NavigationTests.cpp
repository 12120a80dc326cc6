/*
 * Walks agents over a small deck and checks where they end up, how they get there and how often
 * the mesh is rebuilt. The fixture spawns a surface with obstacles, and each test adds walkers,
 * gives them destinations or moves them directly, then steps the app. Expected positions come from
 * the obstacle edges widened by the agent radius of 0.3.
 */
#include <gtest/gtest.h>

#include "engine/app/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "tests/support/Allocations.h"
#include "tests/support/TestApp.h"

namespace saltpaw {
namespace {

constexpr float kEdge = 0.16f;  // An edge is true to about a cell.

class Navigating : public testing::Test {
protected:
    // Tag and position are set before the component is added, because an agent takes its place on
    // a mesh at once, without waiting for a step.
    NavAgent& Walker(Vec3 position, std::string tag = {}) {
        SceneObject& object = SceneObject::Create("Walker");
        object.SetTag(std::move(tag));
        object.GetTransform().SetPosition(position);
        return object.AddComponent<NavAgent>();
    }

    // Finds inactive parts as well, such as the barrel. The name must exist, since the result is
    // dereferenced unchecked.
    SceneObject& Part(std::string_view name) { return deck.GetTransform().Find(name)->Object(); }
    static Vec2 At(const NavAgent& agent) { return agent.GetTransform().Position2D(); }

    TestApp app;
    // The deck spans -10 to 10, so an agent's centre gets as far as 9.7. The table blocks x to 1.3
    // and y to 3.3 either way. The raft starts at x = 12 and is cut off by the gap. The aquarium
    // is an obstacle to the deck's own surface but holds a second one for fish.
    SceneObject& deck = app.Spawn(R"(
        components: {NavSurface: {cellSize: 0.1, agentRadius: 0.3}, NavArea: {size: [20, 20]}}
        children:
          - {name: Table, components: {NavObstacle: {size: [2, 6]}}}
          - {name: Barrel, position: [5, -5], active: false, components: {NavObstacle: {radius: 1}}}
          - {name: Raft, position: [14, 0], components: {NavArea: {points: [[-2, -2], [2, -2], [0, 2]]}}}
          - name: Aquarium
            position: [-6, 6]
            components: {NavObstacle: {size: [4, 4]}}
            children: [{components: {NavSurface: {onlyFor: Fish, agentRadius: 0}, NavArea: {size: [2, 2]}}}]
    )");
    NavSurface& surface = *deck.GetComponent<NavSurface>();
};

TEST_F(Navigating, WalksAroundAnObstacleAtItsSpeedAndWaitsWhileStopped) {
    NavAgent& cat = Walker({-4, 0, 2});
    cat.speed = 4;
    cat.SetStopped(true);
    cat.SetDestination({4, 0, 0});
    app.Run(1);
    EXPECT_TRUE(cat.HasPath());
    EXPECT_EQ(At(cat), Vec2(-4, 0));
    EXPECT_EQ(cat.Velocity(), Vec3());

    cat.SetStopped(false);
    // At speed 4 this covers 5.2 units. The corner at (-1.3, 3.3) is about 4.3 away, so the cat is
    // now passing the table's end. The whole way is about 11.1 units, or 2.8 seconds.
    app.Run(1.3);
    EXPECT_GT(std::abs(At(cat).y), 3);
    EXPECT_NEAR(Length(cat.Velocity()), 4, 1e-3);
    app.Run(1.7);
    EXPECT_FALSE(cat.HasPath());
    // The height of 2 is kept, though the destination was given with 0.
    EXPECT_EQ(cat.GetTransform().Position(), Vec3(4, 0, 2));
    EXPECT_EQ(cat.Destination(), Vec3(4, 0, 2));
}

TEST_F(Navigating, OneThatStandsWhereItIsSentHasNoPathToWalk) {
    NavAgent& cat = Walker({-4, 0, 0});
    cat.stoppingDistance = 0.01f;
    // The first two offsets lie within the stopping distance of 0.01, the others beyond it.
    for (const auto& [offset, hasPath] : {std::pair(0.0f, false), {0.005f, false}, {0.05f, true}, {3.0f, true}}) {
        SCOPED_TRACE(offset);
        cat.SetDestination({-4, offset, 0});
        EXPECT_EQ(cat.HasPath(), hasPath);
        EXPECT_EQ(cat.Destination(), Vec3(-4, offset, 0));
        ASSERT_TRUE(app.RunUntil([&] { return !cat.HasPath(); }));
        // Puts the cat back for the next offset, with a step for the agent to take up the new
        // position.
        cat.GetTransform().SetPosition({-4, 0, 0});
        app.Step();
    }
}

TEST_F(Navigating, AnUnreachableDestinationBecomesTheNearestReachablePoint) {
    NavAgent& cat = Walker({-4, 0, 0});
    // The first point is inside the table, nearest to its right side at 1.3, although the cat
    // starts on the left. The second is on the raft, so the deck's edge is as close as it gets.
    for (const auto& [asked, reachedX] : {std::pair(Vec3(0.5f, 0, 0), 1.3f), std::pair(Vec3(14, 0, 0), 9.7f)}) {
        cat.SetDestination(asked);
        EXPECT_NEAR(cat.Destination().x, reachedX, kEdge);
        ASSERT_TRUE(app.RunUntil([&] { return !cat.HasPath(); }));
        EXPECT_EQ(cat.GetTransform().Position(), cat.Destination());
    }
}

TEST_F(Navigating, HoldsItsObjectAndSlidesAlongEdgesWhoeverMovesIt) {
    NavAgent& cat = Walker({-2, -2, 0});
    for (int frame = 0; frame < 30; ++frame) {
        // Thirty pushes add up to 3 units each way. The table stops x at -1.3, while y slides on
        // from -2 to 1.
        cat.GetTransform().SetPosition2D(At(cat) + Vec2(0.1f, 0.1f));
        app.Step();
    }
    EXPECT_NEAR(At(cat).x, -1.3, kEdge);
    EXPECT_NEAR(At(cat).y, 1, kEdge);
    // This would end at x = 1.6, on free floor beyond the table, so checking only the end point
    // would let the cat through.
    cat.Move({2.9f, 0, 0});
    EXPECT_NEAR(At(cat).x, -1.3, kEdge);

    cat.SetEnabled(false);
    cat.GetTransform().SetPosition2D({0.5f, 0});
    app.Step();
    EXPECT_EQ(At(cat), Vec2(0.5f, 0));
    cat.SetEnabled(true);
    // Enabling the agent puts it back on the mesh at once, at the nearest edge.
    EXPECT_NEAR(At(cat).x, 1.3, kEdge);
}

TEST_F(Navigating, TheMeshFollowsObstaclesOnceAFrameAndOnlyWhenTheyChanged) {
    NavAgent& caught = Walker({5.2f, -5, 0});
    NavAgent& passing = Walker({5, -9, 0});
    passing.SetDestination({5, -1, 0});
    EXPECT_EQ(surface.BakeCount(), 1);

    Part("Barrel").SetActive(true);
    Part("Table").SetActive(false);
    // Two obstacles changed, but within one frame, so they cost a single bake.
    app.Step();
    EXPECT_EQ(surface.BakeCount(), 2);
    // The barrel's radius of 1 and the agent's 0.3 make 1.3, less about a cell for the mesh's
    // accuracy.
    EXPECT_GT(Distance(At(caught), {5, -5}), 1.1);
    while (passing.HasPath()) {
        app.Step();
        ASSERT_GT(Distance(At(passing), {5, -5}), 1.1);
    }
    EXPECT_EQ(At(passing), Vec2(5, -1));

    // Nothing has changed after these calls, so even an explicit Bake must not build the mesh
    // again.
    deck.SetActive(false);
    deck.SetActive(true);
    surface.Bake();
    app.Step(3);
    EXPECT_EQ(surface.BakeCount(), 2);

    for (int frame = 0; frame < 10; ++frame) {
        Part("Barrel").GetTransform().SetPosition2D({5, static_cast<float>(frame)});
        app.Step();
    }
    // Ten frames of movement and this step together may cost one bake, not ten.
    app.Step();
    EXPECT_EQ(surface.BakeCount(), 3);
}

TEST_F(Navigating, ATankHoldsItsFishAndNoCat) {
    NavAgent& fish = Walker({-6, 6, 0}, "Fish");
    fish.SetDestination({5, 6, 0});
    EXPECT_NEAR(fish.Destination().x, -5, kEdge);
    // The tank's wall is at -4, and the radius of 0.3 puts the cat at -3.7, outside, though it was
    // set down among the fish.
    EXPECT_NEAR(At(Walker({-5.5f, 6, 0})).x, -3.7, kEdge);
}

TEST_F(Navigating, OutlivesItsSurface) {
    NavAgent& cat = Walker({-4, 0, 0});
    cat.SetDestination({4, 0, 0});
    deck.Destroy();
    // The path was asked for while the surface existed; losing it must neither strand the cat nor
    // leave it with a path for ever.
    ASSERT_TRUE(app.RunUntil([&] { return !cat.HasPath(); }));
    EXPECT_EQ(At(cat), Vec2(4, 0));
}

TEST_F(Navigating, CrossesAnyClutterWithoutCuttingThroughItOrAllocating) {
    // A fixed seed gives the same clutter and trips on each run.
    RandomSource random(7);
    // Reaches one unit past the deck on each side, so some destinations are off the mesh.
    const auto anywhere = [&] { return Vec3{random.Range(-11.0f, 11.0f), random.Range(-11.0f, 11.0f), 0}; };
    std::vector<Vec2> barrels;
    for (int i = 0; i < 40; ++i) {
        Transform& barrel = Instantiate(Part("Barrel"), &deck.GetTransform()).GetTransform();
        barrel.SetPosition(anywhere());
        barrel.Object().SetActive(true);
        barrels.push_back(barrel.Position2D());
    }
    NavAgent& cat = Walker({});
    cat.speed = 10;
    // Lets the new barrels be baked in before allocations are counted.
    app.Step(2);

    float nearest = 99;
    int arrivals = 0;
    const auto wander = [&] {
        for (int trip = 0; trip < 100; ++trip) {
            cat.SetDestination(anywhere());
            // The limit on frames turns a stuck cat into a missing arrival instead of an endless
            // loop.
            for (int frame = 0; frame < 600 && cat.HasPath(); ++frame) {
                app.Step();
                for (const Vec2& barrel : barrels) nearest = std::min(nearest, Distance(At(cat), barrel));
            }
            // Compares with the agent's own destination, which may be the nearest reachable point
            // and not the one asked for.
            if (cat.GetTransform().Position() == cat.Destination()) ++arrivals;
        }
    };
    EXPECT_EQ(CountAllocations(wander), 0u);
    EXPECT_EQ(arrivals, 100);
    // One is the barrel's radius, so the cat's centre never entered a barrel at the end of a step.
    EXPECT_GT(nearest, 1);
}

}  // namespace
}  // namespace saltpaw
