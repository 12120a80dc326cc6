/*
 * Copies cooking time, price and tip of the recipes into a map by id, and stamps the moment of
 * leaving. The flag tells a real stamp from the initial 0.
 */
#include "game/tycoon/map/RestaurantRewardSystem.h"

#include "engine/app/Time.h"
#include "framework/data/GetData.h"
#include "game/data/tables/RecipeDatatable.h"

namespace saltpaw {

void RestaurantRewardSystem::Initialize() {
    for (const RecipeDatatable& recipe : GetData<RecipeDatatable>::FindAll()) {
        _recipeCookingTimes[recipe.ID] = {
            .CookingTime = recipe.cookingTime, .Price = recipe.price, .Tip = recipe.tipValue};
    }
}

void RestaurantRewardSystem::OnLeaveTycoon() {
    _divingStartTime = Time::Now();
    _isValid = true;
}

}  // namespace saltpaw
