#pragma once

#include <vector>

#include "engine/scene/World.h"
#include "game/data/save/LocalData.h"

namespace saltpaw {

class TycoonMapController;

/// What a player can see of the game. Looking changes nothing, not even the order of the save.
namespace Glance {

bool IsOnDeck();
bool IsDiving();
/// From the end of start-up.
bool IsPlaying();

const LocalData& Save();
int Gold();
int LevelOf(StatusType stat);
int LevelOfOffer(int hrBuyId);
Vec2 CatPosition();
TycoonMapController& Restaurant();

const SceneObject& CurrentStage();

/// Every `T` that is switched on, on the deck or in the sea.
template <class T>
std::vector<T*> All() {
    return CurrentStage().GetComponentsInChildren<T>();
}

}  // namespace Glance

}  // namespace saltpaw
