/*
 * Sets up the delayed action that moves dishes from a table to the player.
 */
#include "game/tycoon/structures/cooking/ThrowCuisineSystem.h"

#include "framework/data/CommonConfigContainer.h"
#include "game/player/PlayerManager.h"
#include "game/shell/AllString.h"

namespace saltpaw::Structure::Cooking {

void ThrowCuisineSystem::Initialize(std::function<bool()> isExistCuisine,
                                    std::function<CuisineObject*()> getCuisineObject) {
    _isExistCuisine = std::move(isExistCuisine);
    _getCuisineObject = std::move(getCuisineObject);
    // The condition asks for both a dish and room to carry it, because the action pops the dish at
    // once and has no way to put it back.
    _addCuisineDelaySystem.Initialize([this] { return _isExistCuisine() && Player().IsAddableCuisine(); }, {}, {},
                                      [this] { Player().AddCuisine(_getCuisineObject()); },
                                      CommonConfigContainer<float>::GetValue(AllString::DelayThrowCuisine));
}

}  // namespace saltpaw::Structure::Cooking
