#pragma once

#include "engine/tween/Tween.h"
#include "framework/core/pool/RecycleObject.h"

namespace saltpaw {

class SortingGroup;
class Sprite;
class SpriteRenderer;

/// The picture of a recipe's dish; null for an unknown recipe.
const Sprite* GetRecipeIcon(int recipeId);

/// One dish on its plate, on its way from the stove to a customer.
class CuisineObject final : public RecycleObject {
public:
    void Describe(Fields& fields) override;
    /// Ends a flight, whose callback then never runs.
    void Restore() override;

    int RecipeID() const { return _recipeID; }
    void UpdateItem(int recipeId);

    /// Flies to `offset` from `orderPoint`, following it if it moves, and becomes its child on landing. A dish that is
    /// there already lands inside the call. `order` sorts it among the dishes of its group.
    void MoveTo(int order, Transform& orderPoint, Vec3 offset, Handler<> onComplete = {});

private:
    void Land(Transform& orderPoint, Vec3 offset, const Handler<>& onComplete);

    Ref<SortingGroup> sortingGroup;
    Ref<SpriteRenderer> plateRenderer;
    Ref<SpriteRenderer> iconRenderer;
    float flyDuration = 0.5f;
    int _recipeID = 0;
    Tween _hlyHandle;
};

}  // namespace saltpaw
