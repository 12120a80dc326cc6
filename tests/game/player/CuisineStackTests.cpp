/*
 * Covers the stack of dishes that is carried or set down: how dishes are ordered and spaced, when
 * the stack counts as full, and how dishes leave it. The fixture builds stacks inside a running
 * restaurant, since dishes are pooled objects and slide into place over time. Tests add dishes by
 * recipe and read back recipes, positions and the "Full" marker.
 */
#include <gmock/gmock.h>

#include "game/player/CuisineStackController.h"
#include "game/tycoon/cooking/CuisineObject.h"
#include "tests/game/tycoon/structures/Restaurant.h"

namespace saltpaw {
namespace {

using testing::ElementsAre;

constexpr int kA = 2001, kB = 2002;

struct DishStack : testing::Test {
    // The extra fields go last inside the component's braces, so a test can set such things as
    // maxCount. The two children give the stack its base point and its marker.
    CuisineStackController& Make(std::string_view fields = "") {
        SceneObject& object = game.Spawn(fmt::format(
            "{{position: [3, 1], children: [{{name: Base}}, {{name: Full}}], components: {{CuisineStackController: "
            "{{flyStartPoint: ., orderPoint: Base, maxText: Full, {}}}}}}}",
            fields));
        object.GetComponent<CuisineStackController>()->Initialize();
        return *object.GetComponent<CuisineStackController>();
    }
    static Transform& Marker(const CuisineStackController& stack) { return *stack.GetTransform().Find("Full"); }
    static std::vector<int> Recipes(const CuisineStackController& stack) {
        std::vector<int> recipes;
        for (const CuisineObject* dish : stack.AllCuisineObjects()) recipes.push_back(dish->RecipeID());
        return recipes;
    }

    Restaurant game{Restaurant::SaveWith(0)};
};

TEST_F(DishStack, KeepsARecipeTogetherAndClosesUpWhenTheBottomGoes) {
    CuisineStackController& stack = Make();
    // The second kA is put next to the first, below kB, and 77 is not taken at all.
    for (const int recipe : {kA, kB, 77, kA}) stack.AddCuisine(recipe);
    ASSERT_THAT(Recipes(stack), ElementsAre(kA, kA, kB));

    // A copy of the list, so it still names all three dishes after one is popped.
    const auto before = stack.AllCuisineObjects();
    EXPECT_EQ(stack.PopCuisine(), before[0]);
    game.Run(1);
    EXPECT_EQ(before[1]->GetTransform().Position2D(), Vec2(3, 1));
    // Dishes lie 0.5 apart, so with the bottom one gone the others slide down to heights 1 and
    // 1.5.
    EXPECT_EQ(before[2]->GetTransform().Position2D(), Vec2(3, 1.5f));
}

TEST_F(DishStack, IsMarkedOnlyWhileItIsFull) {
    CuisineStackController& stack = Make();
    CuisineStackController& endless = Make("useInfinityStack: true");
    for (int count = 0; count < 4; ++count) {
        EXPECT_FALSE(Marker(stack).Object().IsActive());
        stack.AddCuisine(kA);
        endless.AddCuisine(kA);
    }
    EXPECT_FALSE(stack.IsStackable());
    EXPECT_TRUE(Marker(stack).Object().IsActive());
    // The marker sits on top of the stack: base 1 plus four dishes of 0.5 makes 3.
    EXPECT_EQ(Marker(stack).Position2D(), Vec2(3, 3));
    EXPECT_TRUE(endless.IsStackable());
    EXPECT_FALSE(Marker(endless).Object().IsActive());

    // A higher limit must take the marker away at once, without a dish being added or removed.
    stack.UpdateMaxCount(6);
    EXPECT_FALSE(Marker(stack).Object().IsActive());
}

TEST_F(DishStack, GivesUpOnlyItsOwnDishesAndClearsThemIntoThePool) {
    CuisineStackController& stack = Make("maxCount: 1");
    CuisineStackController& other = Make();
    stack.AddCuisine(kA);
    CuisineObject* dish = stack.AllCuisineObjects()[0];

    // Both calls fail softly with null: the dish belongs to another stack, and this one is empty.
    EXPECT_EQ(other.RemoveCuisine(dish), nullptr);
    EXPECT_EQ(other.PopCuisine(), nullptr);
    stack.Clear();
    EXPECT_TRUE(dish->IsIdle());
    EXPECT_FALSE(stack.IsPopable());
    EXPECT_FALSE(Marker(stack).Object().IsActive());
}

}  // namespace
}  // namespace saltpaw
