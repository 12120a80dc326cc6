#pragma once

#include "game/tycoon/structures/BaseStructureController.h"
#include "game/tycoon/structures/cooking/CookingSystem.h"
#include "game/tycoon/structures/cooking/ThrowCuisineSystem.h"
#include "game/view/cat/CatAnimationSystem.h"

namespace saltpaw {

class Animator;
class CuisineStackController;

/// A stove with its cook. It cooks by itself until its stack is full; the cat or a server takes the dishes away.
class StructureCookingTableController final : public BaseStructureController {
public:
    void Describe(Fields& fields) override;
    void Unlock(bool useEffect) override;

    /// 0 while there is nothing to cook.
    int CookingRecipeId() const { return cookingSystem.RecipeId(); }
    /// Starts the dish anew. The table chooses its recipe itself, whatever is passed.
    void UpdateCookingRecipe(int recipeId);

    Vec3 CuisinePosition() const;
    int CurrentCuisineCount() const;
    bool IsCuisineExist() const { return CurrentCuisineCount() > 0; }
    /// The bottom dish, or null when there is none.
    CuisineObject* PopCuisine();

private:
    void OnOnceInitialize() override;
    void OnLoadData() override;
    void _OnEnterTycoon() override;
    void _OnLeaveTycoon() override;
    void OnEnterBeaconPlayer(Collider2D& other) override { _throwCuisineSystem.OnEnterPlayer(other); }
    void OnExitBeaconPlayer(Collider2D& other) override { _throwCuisineSystem.OnExitPlayer(other); }
    void OnDisable() override;

    void OnCookingComplete(int recipeId);

    Ref<Animator> npcAnimator;
    Ref<CuisineStackController> cuisineStackController;
    Structure::Cooking::CookingSystem cookingSystem;

    CatAnimationSystem _animatorSystem;
    Structure::Cooking::ThrowCuisineSystem _throwCuisineSystem;
};

}  // namespace saltpaw
