#pragma once

#include <algorithm>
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
int StockOf(int itemId);
int Gold();
int LevelOf(StatusType stat);
int LevelOfOffer(int hrBuyId);
Vec2 CatPosition();
Vec2 PlaceOf(const Component& thing);
float DistanceTo(const Component& thing);
TycoonMapController& Restaurant();

const SceneObject& CurrentStage();

/// Every `T` that is switched on, on the deck or in the sea.
template <class T>
std::vector<T*> All() {
    return CurrentStage().GetComponentsInChildren<T>();
}

/// The wanted `T` that is nearest to the cat, or null.
template <class T>
T* Nearest(auto isWanted) {
    std::vector<T*> things = All<T>();
    std::erase_if(things, [&](T* thing) { return !isWanted(*thing); });
    const auto nearest = std::ranges::min_element(things, {}, [](T* thing) { return DistanceTo(*thing); });
    return nearest == things.end() ? nullptr : *nearest;
}

}  // namespace Glance

}  // namespace saltpaw
