#include <gmock/gmock.h>

#include "engine/navigation/NavAgent.h"
#include "engine/scene/World.h"
#include "game/shell/assets/FactoryManager.h"
#include "game/tycoon/npc/customer/NpcCustomer.h"
#include "game/tycoon/npc/staff/NpcServer.h"
#include "tests/game/tycoon/structures/Restaurant.h"

namespace saltpaw {
namespace {

using enum FsmStateType;

constexpr int kHireServer = 5010;

/// What a callback saw, if it ran.
struct Arrival {
    int runs = 0;
    FsmStateType state = None;
    Vec3 at;
};

NpcCat::OnComplete Record(Arrival& arrival) {
    return [&arrival](NpcCat& cat) {
        ++arrival.runs;
        arrival.state = cat.CurrentState();
        arrival.at = cat.GetTransform().Position();
    };
}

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

// The callback of a walk that got to A runs when a walk to B cuts it short, and sends the cat on to C from inside that
// request: C is asked for after B, so the cat goes to C. B is a walk cut short like any other, and calls back only if
// the cat stood there already.
TEST_F(Walk, ACallbackThatSendsTheCatOnFromInsideTheWalkThatCutsItsOwnShortHasTheLastWord) {
    NavAgent& agent = Cat().Agent();
    const struct {
        const char* where;
        Vec3 toB, toC;  ///< From where the cat has got to at A.
        int runsOfB;
    } cases[] = {
        {"B and C elsewhere", {2, 0, 0}, {1, 0, 0}, 0},
        {"B where the cat stands", {}, {1, 0, 0}, 1},
        {"C where the cat stands", {2, 0, 0}, {}, 0},
    };
    for (const auto& [where, toB, toC, runsOfB] : cases) {
        SCOPED_TRACE(where);
        Arrival atA, atB, atC;
        Vec3 c;
        Cat().MoveTo(Here() + Vec3(-1, 0, 0), [&](NpcCat& cat) {
            Record(atA)(cat);
            cat.MoveTo(c, Record(atC));
        });
        ASSERT_TRUE(game.RunUntil([&] { return !agent.HasPath(); }));
        ASSERT_EQ(Cat().CurrentState(), NpcMove) << "it has got to A, but its walk has not looked yet";
        const Vec3 a = Here();
        c = a + toC;

        Cat().MoveTo(a + toB, Record(atB));
        EXPECT_EQ(atA.runs, 1);
        EXPECT_EQ(atA.state, NpcIdle);
        EXPECT_EQ(atB.runs, runsOfB);
        if (atB.runs > 0) {
            EXPECT_EQ(atB.state, NpcIdle);
            EXPECT_EQ(atB.at, a);
        }
        ASSERT_TRUE(game.RunUntil([&] { return atC.runs > 0; }, 5));
        EXPECT_EQ(atC.state, NpcIdle);
        EXPECT_LT(Distance(atC.at, c), 0.1f);

        game.Run(1);
        EXPECT_EQ(atA.runs, 1);
        EXPECT_EQ(atB.runs, runsOfB);
        EXPECT_EQ(atC.runs, 1);
        EXPECT_EQ(Cat().CurrentState(), NpcIdle);
        EXPECT_LT(Distance(Here(), c), 0.1f);
    }
}

TEST_F(Walk, AQueuedWalkHeadsForItsOwnDestination) {
    // The callback of a walk that ends in its first check sends the cat on twice: to B, then to where it stands. The
    // walk to B is made before the second cuts it short, and must not take that one's destination.
    Cat().MoveTo(Here() + Vec3(-3, 0, 0));
    ASSERT_TRUE(game.RunUntil([&] { return Cat().CurrentState() == NpcIdle; }, 5));
    const Vec3 start = Here();
    Arrival atB, atStart;
    Cat().MoveTo(start, [&](NpcCat& cat) {
        cat.MoveTo(start + Vec3(2, 0, 0), Record(atB));
        cat.MoveTo(start, Record(atStart));
    });
    EXPECT_EQ(atB.runs, 0) << "cut short on its way";
    EXPECT_EQ(atStart.runs, 1);
    EXPECT_EQ(atStart.state, NpcIdle);
    EXPECT_EQ(Cat().Destination(), start);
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

// The meal's callback finds the customer idle however the meal ends, and the customer then sets off home, which it asks
// for after the change that ended the meal.
TEST(Meal, CallsBackOnceWithTheCustomerIdleAndTheCustomerGoesHome) {
    Restaurant game(Restaurant::SaveWith(0));
    Transform& plate = game.At(Restaurant::kFirstTable).GetTransform();
    const struct {
        const char* how;
        std::function<void(NpcCustomer&, const Arrival&)> end;
    } cases[] = {
        {"by itself",
         [&](NpcCustomer&, const Arrival& eaten) { ASSERT_TRUE(game.RunUntil([&] { return eaten.runs > 0; })); }},
        {"cut short by another change",
         [&](NpcCustomer& guest, const Arrival&) {
             game.Step();
             guest.ChangeState(NpcIdle);
         }},
        // The walk home is asked for after this one, and must not be dropped as a repeat of it.
        {"cut short by a walk",
         [&](NpcCustomer& guest, const Arrival&) {
             game.Step();
             guest.MoveTo(guest.GetTransform().Position() + Vec3(1, 0, 0));
         }},
    };
    for (const auto& [how, end] : cases) {
        SCOPED_TRACE(how);
        NpcCustomer& guest = *Pools().Npc.GetNpcCustomer();
        guest.Initialize(game.Map());
        guest.DoOrder(Restaurant::kGrilledSardine);
        Arrival eaten;
        guest.DoEating(plate, Record(eaten));
        ASSERT_EQ(guest.CurrentState(), CustomerEating);

        end(guest, eaten);
        EXPECT_EQ(eaten.runs, 1);
        EXPECT_EQ(eaten.state, NpcIdle);
        EXPECT_EQ(guest.CurrentState(), NpcMove);
        EXPECT_EQ(guest.Destination(), game.Map().GetCustomerArrivePoint());
        ASSERT_TRUE(game.RunUntil([&] { return guest.IsIdle(); }, 60)) << "home, and back in its pool";
        EXPECT_EQ(eaten.runs, 1);
    }
}

}  // namespace
}  // namespace saltpaw
