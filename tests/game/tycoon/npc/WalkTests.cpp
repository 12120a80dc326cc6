#include <gmock/gmock.h>

#include "engine/navigation/NavAgent.h"
#include "engine/scene/World.h"
#include "game/tycoon/npc/staff/NpcServer.h"
#include "tests/game/tycoon/structures/Restaurant.h"

namespace saltpaw {
namespace {

using enum FsmStateType;

constexpr int kHireServer = 5010;

/// One server, hired into a restaurant where nothing is cooked, so that only the test sends it anywhere.
class Walk : public testing::Test {
protected:
    static LocalData OneServer() {
        LocalData save = Restaurant::SaveWith(0);
        save.upgradeData.hrUpgrades = {{kHireServer, 2}};
        return save;
    }

    NpcCat& Cat() { return *World::Current().FindAll<NpcServer>().at(0); }
    Vec3 Here() { return Cat().GetTransform().Position(); }
    /// Which way along x the cat faces: 1 to the right, -1 to the left.
    float Facing() { return (Cat().Model().Rotation() * Vec3(1, 0, 0)).x; }

    /// What a callback saw, if it ran.
    struct Arrival {
        int runs = 0;
        FsmStateType state = None;
    };
    static NpcCat::OnComplete Record(Arrival& arrival) {
        return [&arrival](NpcCat& cat) {
            ++arrival.runs;
            arrival.state = cat.CurrentState();
        };
    }

    Restaurant game{OneServer()};
};

TEST_F(Walk, ToWhereTheCatStandsEndsInItsFirstCheckAndFindsItIdle) {
    Cat().MoveTo(Here() + Vec3(-3, 0, 0));
    ASSERT_TRUE(game.RunUntil([&] { return Cat().CurrentState() == NpcIdle; }, 5));
    ASSERT_LT(Facing(), 0);

    Arrival arrival;
    Cat().MoveTo(Here(), Record(arrival));
    EXPECT_EQ(arrival.runs, 1);
    EXPECT_EQ(arrival.state, NpcIdle);
    EXPECT_EQ(Cat().CurrentState(), NpcIdle);
    EXPECT_LT(Facing(), 0) << "it has not moved, so it has not turned";
}

TEST_F(Walk, SentElsewhereItCallsBackOnlyIfTheCatHadGotThere) {
    NavAgent& agent = Cat().Agent();
    const struct {
        const char* when;
        Vec3 way;
        std::function<void()> walk;
        int runs;
    } cases[] = {
        {"on its way", {-1, 0, 0}, [&] { game.Step(5); }, 0},
        // Its agent arrives after the states have had their frame, so the walk finds out a frame later.
        {"there, before the walk has looked",
         {-1, 0, 0},
         [&] {
             ASSERT_TRUE(game.RunUntil([&] { return !agent.HasPath(); }));
             ASSERT_EQ(Cat().CurrentState(), NpcMove);
         },
         1},
        {"there from the start, in the same frame", {}, [] {}, 1},
    };
    for (const auto& [when, way, walk, runs] : cases) {
        SCOPED_TRACE(when);
        Arrival first;
        Cat().MoveTo(Here() + way, Record(first));
        walk();
        Arrival second;
        Cat().MoveTo(Here() + Vec3(1, 0, 0), Record(second));
        EXPECT_EQ(first.runs, runs);
        ASSERT_TRUE(game.RunUntil([&] { return second.runs > 0; }, 5));
        EXPECT_EQ(first.runs, runs);
        EXPECT_EQ(second.state, NpcIdle);
    }
}

TEST_F(Walk, ACatThatDoesNotMoveKeepsItsFacing) {
    Cat().MoveTo(Here() + Vec3(-3, 0, 0));
    game.Step(5);
    ASSERT_LT(Facing(), 0);
    Cat().Agent().SetStopped(true);  // Held back, as by a crowd.
    game.Step(2);
    ASSERT_EQ(Cat().CurrentState(), NpcMove);
    EXPECT_LT(Facing(), 0);
}

}  // namespace
}  // namespace saltpaw
