#pragma once

#include <functional>

#include "game/view/systems/DelayActionSystem.h"

namespace saltpaw {
class Collider2D;
class CuisineObject;
}  // namespace saltpaw

namespace saltpaw::Structure::Cooking {

/// Hands a table's dishes to the cat, one by one, while it stands there and can carry more.
class ThrowCuisineSystem {
public:
    void Initialize(std::function<bool()> isExistCuisine, std::function<CuisineObject*()> getCuisineObject);
    void OnEnterPlayer(Collider2D& /*other*/) { _addCuisineDelaySystem.StartAction(); }
    void OnExitPlayer(Collider2D& /*other*/) { _addCuisineDelaySystem.StopAction(); }

private:
    std::function<bool()> _isExistCuisine;
    std::function<CuisineObject*()> _getCuisineObject;
    DelayActionSystem _addCuisineDelaySystem;
};

}  // namespace saltpaw::Structure::Cooking
