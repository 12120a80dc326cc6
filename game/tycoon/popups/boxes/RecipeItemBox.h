#pragma once

#include "game/tycoon/popups/boxes/RecipeItemBoxUpdateSystem.h"

namespace saltpaw {

/// One recipe of the recipe list.
class RecipeItemBox final : public Component {
public:
    void Describe(Fields& fields) override { fields("updateSystem", updateSystem); }
    void Initialize(Handler<int> onClickCuisine) { updateSystem.Initialize(std::move(onClickCuisine)); }

    /// Shows it, covered until the recipe is unlocked.
    void UpdateBox(const RecipeDatatable& data);
    void Disable() { Object().SetActive(false); }

private:
    RecipeItemBoxUpdateSystem updateSystem;
};

}  // namespace saltpaw
