#pragma once

#include "engine/core/OrderedMap.h"

namespace saltpaw {

/// Notes what the recipes earn and when the restaurant was left. Nothing is paid for the time away.
class RestaurantRewardSystem {
public:
    struct RecipeData {
        float CookingTime = 0;
        int Price = 0;
        int Tip = 0;
    };

    void Initialize();
    void OnEnterTycoon() {}
    void OnLeaveTycoon();

private:
    OrderedMap<int, RecipeData> _recipeCookingTimes;
    bool _isValid = false;  ///< Whether the restaurant has been left yet.
    double _divingStartTime = 0;
};

}  // namespace saltpaw
