/*
 * Follows guests from their ship through the queue, the order and the meal, and checks that they
 * leave nothing behind. A test prepares a save with dishes, stock or staff, starts a Restaurant
 * from it, lets time run and then inspects the scene. InUse is the main instrument: it lists the
 * objects of a type that are not idle in their pool, so whatever was not given back still shows
 * up.
 */
#include <gmock/gmock.h>

#include "engine/scene/World.h"
#include "framework/core/FXController.h"
#include "game/data/DataManager.h"
#include "game/shell/AllString.h"
#include "game/shell/phases/PhaseManager.h"
#include "game/tycoon/cooking/CuisineObject.h"
#include "game/tycoon/npc/customer/NpcCustomer.h"
#include "game/tycoon/structures/order/StructureOrderTableController.h"
#include "tests/game/tycoon/structures/Restaurant.h"

namespace saltpaw {
namespace {

using R = Restaurant;

/// Those that are out of their pool.
template <class T>
std::vector<T*> InUse() {
    // The search covers inactive objects too, so one that is hidden but was never handed back is
    // still found.
    std::vector<T*> all = World::Current().FindAll<T>(Search::All);
    std::erase_if(all, [](const T* pooled) { return pooled->IsIdle(); });
    return all;
}

// Effects, dishes and bubbles hang below the cat they belong to, so a look through its children
// tells whether it has one.
template <class T>
bool Has(const NpcCat& cat) {
    return cat.Object().GetComponentInChildren<T>() != nullptr;
}

TEST(Ships, ComeOnlyWhileTheQueueIsOpenAndHasRoom) {
    Restaurant game(R::SaveWith(0));
    game.Run(10);
    EXPECT_TRUE(InUse<CustomerShip>().empty());

    auto& counter = game.At<StructureOrderTableController>(R::kOrderTable);
    counter.Unlock(false);
    game.Step(2);
    EXPECT_EQ(InUse<CustomerShip>().size(), 1u);

    ASSERT_TRUE(game.RunUntil([&] { return counter.IsFull(); }, 60));
    // The queue counts as full while some guests are still on their way, so more are out of the
    // pool than stand at the counter. A minute later exactly that number must have arrived, with
    // no ship sent in excess.
    const int sent = static_cast<int>(InUse<NpcCustomer>().size());
    EXPECT_GT(sent, counter.CustomerCount()) << "those at sea count too";
    game.Run(60);
    EXPECT_EQ(counter.CustomerCount(), sent);
    EXPECT_TRUE(InUse<CustomerShip>().empty());
    for (const NpcCustomer* customer : InUse<NpcCustomer>()) {
        // The hop moves the model away from the guest's own position, so the two must coincide
        // again once it is over.
        EXPECT_EQ(customer->Model().Position(), customer->GetTransform().Position()) << "its hop has come down";
        EXPECT_EQ(customer->GetTransform().Rotation(), Quat{});
    }
}

TEST(Customers, TheHeadOfTheQueueTurnsSadAfterThreeSecondsAndCheersUpOnOrdering) {
    LocalData save = R::SmallSave(0);
    save.ongoingData.remainedCuisineIds = {R::kGrilledSardine};
    Restaurant game(save);
    // The first bubble to appear belongs to the guest at the head of the queue, which is then
    // found through the bubble's parents.
    ASSERT_TRUE(game.RunUntil([] { return !InUse<ThoughBubble>().empty(); }));
    const NpcCustomer& head = *InUse<ThoughBubble>()[0]->Object().GetComponentInParent<NpcCustomer>();

    // The two runs straddle the three seconds: nothing at 2.9, the effect at 3.1.
    game.Run(2.9);
    EXPECT_FALSE(Has<FXController>(head));
    game.Run(0.2);
    EXPECT_TRUE(Has<FXController>(head)) << "those who join the queue meanwhile do not restart its patience";

    game.WalkTo(R::kOrderTable, "Working/Beacon");
    ASSERT_TRUE(game.RunUntil([&] { return head.OrderedRecipeID() == R::kGrilledSardine; }));
    EXPECT_FALSE(Has<FXController>(head));
}

TEST(Customers, SitOnTheirChairsAndThoseWithoutOneWaitWithTheirDish) {
    LocalData save = R::SmallSave(0);
    save.ongoingData.remainedCuisineIds = std::vector(3, R::kGrilledSardine);
    // The offer that StaffTests calls kCashier. It gets the orders taken although this test never
    // walks to the counter.
    save.upgradeData.hrUpgrades[5000] = 2;
    Restaurant game(save);

    // Gives a guest that is eating, or null. The pointer therefore serves both as the condition to
    // wait for and as the guest to inspect.
    const auto eater = [] {
        const auto customers = InUse<NpcCustomer>();
        const auto found = std::ranges::find(customers, FsmStateType::CustomerEating, &NpcCat::CurrentState);
        return found == customers.end() ? nullptr : *found;
    };
    ASSERT_TRUE(game.RunUntil(eater));
    EXPECT_LT(Distance(eater()->GetTransform().Position2D(), game.PointOf(R::kFirstTable, "Working/Left")), 0.05f);

    // After a minute two of the three dishes have been eaten, and the third guest must still stand
    // there with its dish and its bubble.
    game.Run(60);
    ASSERT_EQ(game.Map().CompletedPickupCustomerCount(), 1);
    const NpcCustomer& waiting = *game.Map().TryPopCustomer();
    EXPECT_TRUE(Has<CuisineObject>(waiting));
    EXPECT_TRUE(Has<ThoughBubble>(waiting));
    EXPECT_EQ(InUse<CuisineObject>().size(), 1u) << "the other two have been eaten";
}

TEST(Customers, ThoseWhoWaitForAChairStandApartAndLeaveThePassInView) {
    LocalData save = R::SmallSave(0);
    save.ongoingData.remainedCuisineIds = std::vector(6, R::kGrilledSardine);
    save.upgradeData.hrUpgrades[5000] = 2;
    Restaurant game(save);
    ASSERT_TRUE(game.RunUntil([&] { return game.Map().CompletedPickupCustomerCount() == 4; }, 120));
    // Leaves the last of the four time to reach its place before positions are measured.
    game.Run(15);

    const Vec2 pass = game.PointOf(R::kPickupTable, ".");
    std::vector<Vec2> waiting;
    // Popping takes each guest off the waiting list, so the loop ends with null once the list is
    // empty.
    while (const NpcCustomer* customer = game.Map().TryPopCustomer())
        waiting.push_back(customer->GetTransform().Position2D());
    ASSERT_EQ(waiting.size(), 4u);
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        EXPECT_GT(Distance(waiting[i], pass), 2.2f) << "in front of the dishes";
        // Comparing with earlier guests only covers each pair once: six pairs for four guests.
        for (std::size_t j = 0; j < i; ++j) EXPECT_GT(Distance(waiting[i], waiting[j]), 1.2f) << i << " and " << j;
    }
}

TEST(Customers, LeavingAtAnyMomentBringsEverythingBackToItsPool) {
    LocalData save = R::FullSave(0);
    save.itemData.items[R::kSardine] = 1000;
    save.upgradeData.hrUpgrades = {{5000, 2}};
    Restaurant game(save);

    // The moments fall all over a voyage, the hop ashore included, and all over a meal.
    for (double moment = 0; moment < 16; moment += 0.35) {
        SCOPED_TRACE(moment);
        // Adds a dish in each of the 46 rounds (0 to 15.75 seconds), so that there is something to
        // order however many have been eaten.
        CoreDB().OngoingDB.OnAddCuisine(R::kGrilledSardine);
        game.Run(moment);
        // Entering the dive is what cuts everything short; half a second later the pools must have
        // their objects back.
        PhaseManager::Instance()->EnterPhaseDiving();
        game.Run(0.5);
        EXPECT_TRUE(InUse<NpcCustomer>().empty());
        EXPECT_TRUE(InUse<CustomerShip>().empty());
        EXPECT_TRUE(InUse<CuisineObject>().empty());
        EXPECT_TRUE(InUse<ThoughBubble>().empty());
        for (const FXController* effect : InUse<FXController>()) EXPECT_NE(effect->Name(), AllString::FX_BoatMoveWave);
        // Includes the guests in the pool: a hop cut short must not leave a model off its place,
        // or the next guest to use it would appear shifted.
        for (const NpcCustomer* customer : World::Current().FindAll<NpcCustomer>(Search::All)) {
            EXPECT_EQ(customer->Model().LocalPosition(), Vec3(0));
        }
        PhaseManager::Instance()->EnterPhaseTycoon();
    }
}

}  // namespace
}  // namespace saltpaw
