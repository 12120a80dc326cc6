/*
 * Checks when the aquarium is filled, where its fish and plants end up, and how a thrown catch
 * turns into creatures on show. Most of it runs a whole Restaurant and looks at the world through
 * PlacesOf, counting EnemyController for fish and GatheringObject for plants. The last test builds
 * a bare tank of its own from scene text, to drive the throwing and stock systems directly. Those
 * two share one stock, which has to be initialized before the thrower receives it.
 */
#include <gtest/gtest.h>

#include "engine/assets/Fields.h"
#include "framework/data/GetData.h"
#include "game/data/DataManager.h"
#include "game/data/tables/StructureDatatable.h"
#include "game/diving/creatures/EnemyController.h"
#include "game/diving/pickups/GatheringObject.h"
#include "game/player/PlayerManager.h"
#include "game/tycoon/structures/aquarium/CreatureThrowSystem.h"
#include "game/tycoon/structures/aquarium/ItemAmountSystem.h"
#include "game/tycoon/structures/aquarium/StructureAquariumController.h"
#include "tests/game/tycoon/structures/Restaurant.h"

namespace saltpaw {
namespace {

constexpr int kAquarium = 700;
constexpr int kSeaweed = 1100;

// Searches the whole world, not one tank. Comparing two results compares order and exact positions
// as well as number.
template <class T>
std::vector<Vec3> PlacesOf() {
    std::vector<Vec3> places;
    for (T* thing : World::Current().FindAll<T>()) places.push_back(thing->GetTransform().Position());
    return places;
}

TEST(Aquarium, FillsWhenItIsBoughtAndMovesTheCatOutOfIt) {
    LocalData save = Restaurant::FullSave(100'000);
    // Taken off the unlocked list so that the tank is up for sale again in an otherwise full save.
    std::erase(save.ongoingData.unlockStructurs, kAquarium);
    Restaurant game(save);
    EXPECT_TRUE(PlacesOf<EnemyController>().empty());

    game.WalkTo(kAquarium, "Locked/Pad");
    ASSERT_TRUE(game.RunUntil([&] { return !game.At(kAquarium).IsLocked(); }));
    EXPECT_FALSE(PlacesOf<EnemyController>().empty());
    // The cat bought it from a pad inside the tank's footprint, so it is set down 1 below the
    // centre.
    EXPECT_LT(Distance(Player().GetPositionVec2(), game.PointOf(kAquarium, ".") - Vec2(0, 1)), 0.1f);
}

TEST(Aquarium, IsFilledOnceInEachVisitAndKeepsItsFishIn) {
    Restaurant game(Restaurant::FullSave(0));
    const std::vector<Vec3> fish = PlacesOf<EnemyController>();
    const std::vector<Vec3> plants = PlacesOf<GatheringObject>();
    ASSERT_FALSE(fish.empty());
    ASSERT_FALSE(plants.empty());

    game.LeaveAndComeBack();
    EXPECT_EQ(PlacesOf<GatheringObject>(), plants);
    // Plants stay put and can be compared by place, but fish swim, so only their number can show
    // that the tank was not filled twice.
    EXPECT_EQ(PlacesOf<EnemyController>().size(), fish.size());

    // Closer than the spot where a purchase puts the cat, and the fish must stay in FishIdle all
    // the same.
    Player().SetPosition(ToVec3(game.PointOf(kAquarium, ".") - Vec2(0, 0.6f)));
    const std::vector<Vec3> before = PlacesOf<EnemyController>();
    const Rect tank = Rect::Around(game.PointOf(kAquarium, "Working/Water"), {3.4f, 1.6f});
    for (int second = 0; second < 30; ++second) {
        game.Run(1);
        for (EnemyController* one : World::Current().FindAll<EnemyController>()) {
            ASSERT_TRUE(tank.Contains(one->GetTransform().Position2D())) << one->Name();
            ASSERT_EQ(one->CurrentState(), FsmStateType::FishIdle);
        }
    }
    // Guards the loop above, which fish that never moved would pass as well.
    EXPECT_NE(PlacesOf<EnemyController>(), before);
}

TEST(Aquarium, OneThatIsNotSoldIsFilledInsideItsGlass) {
    Restaurant game(Restaurant::SaveWith(0));
    BaseStructureController& tank = Instantiate(game.At(kAquarium), &game.Map().GetTransform());
    tank.Object().SetActive(true);
    tank.GetTransform().SetPosition(game.At(kAquarium).GetTransform().Position());
    const_cast<StructureDatatable&>(GetData<StructureDatatable>::Find(kAquarium)).isLocked = false;

    // The copy was made after the restaurant had started, so the test takes it through its
    // start-up by hand, in this order.
    tank.OnceInitialize(game.Map());
    tank.LoadData();
    tank.OnEnterTycoon();
    ASSERT_FALSE(PlacesOf<GatheringObject>().empty());
    for (const Vec3& at : PlacesOf<GatheringObject>()) EXPECT_LT(Distance(at, tank.GetTransform().Position()), 3);
}

// Holds the two systems as fields so that the scene text below can set them up: the names given in
// Describe are the keys used there.
struct ThrowingTank final : Component {
    void Describe(Fields& fields) override {
        fields("thrower", thrower);
        fields("stock", stock);
    }

    CreatureThrowSystem thrower;
    ItemAmountSystem stock;
};

TEST(Aquarium, AThrownCatchShowsAFewOfEachKindAndCookingTakesThemOut) {
    Restaurant game(Restaurant::SaveWith(0));
    game.Register<ThrowingTank>();
    // Everything sits around x = 100, with a navigation area of its own for the fish, and the
    // three surfaces are 5 apart so that the final positions tell them apart.
    auto& tank = *game.Spawn(R"(
        components:
          ThrowingTank:
            thrower: {waterSurface: {area: Top}, innerSurface: {area: Water}, bottomSurface: {area: Floor}}
            stock: {minAmount: 3}
          NavSurface: {onlyFor: Enemy}
          NavArea: {size: [6, 6], offset: [100, 0]}
        children:
          - {name: Top, position: [100, 5]}
          - {name: Water, position: [100, 0]}
          - {name: Floor, position: [100, -5]})")
                      .GetComponent<ThrowingTank>();
    tank.stock.Initialize();
    tank.thrower.Initialize(tank.stock);
    CoreDB().DivingGainItemDB.IncreaseItem(Restaurant::kSardine, 5);
    CoreDB().DivingGainItemDB.IncreaseItem(kSeaweed, 2);

    tank.thrower.DoThrow();
    game.Run(8);
    // All 5 sardines move from the diving catch into the stock, but minAmount caps what is shown
    // of each kind at 3. The 2 seaweeds are below the cap, so both appear.
    EXPECT_EQ(CoreDB().ItemDB.GetItemCount(Restaurant::kSardine), 5);
    EXPECT_EQ(CoreDB().DivingGainItemDB.GetItemCount(Restaurant::kSardine), 0);
    EXPECT_EQ(PlacesOf<EnemyController>().size(), 3u);
    EXPECT_EQ(PlacesOf<GatheringObject>().size(), 2u);
    for (const Vec3& at : PlacesOf<EnemyController>()) EXPECT_LT(Distance(at, Vec3(100, 0, 0)), 1);
    for (const Vec3& at : PlacesOf<GatheringObject>()) EXPECT_LT(Distance(at, Vec3(100, -5, 0)), 1);

    const OnCompleteCookCuisineData dish(Restaurant::kGrilledSardine);
    EventSystem::OnCompleteCookCuisine().Invoke(dish);
    EXPECT_EQ(PlacesOf<EnemyController>().size(), 2u);
    // After leaving, the stock no longer reacts to cooking, so the same event that took the fish
    // from 3 to 2 now takes none.
    tank.stock.OnLeaveTycoon();
    EventSystem::OnCompleteCookCuisine().Invoke(dish);
    EXPECT_EQ(PlacesOf<EnemyController>().size(), 2u);
}

}  // namespace
}  // namespace saltpaw
