/*
 * Answers the players' questions by reading the save, the current phase and the scene on every
 * call, with no state of its own. Lookups go through Find on a const save, so asking about a
 * missing entry cannot create one. The searches for components start from CurrentStage, which
 * depends on the phase at that moment.
 */
#include "tools/playtest/players/Glance.h"

#include "game/data/DataManager.h"
#include "game/player/PlayerManager.h"
#include "game/shell/phases/PhaseManager.h"
#include "game/tycoon/map/TycoonMapController.h"

namespace saltpaw {

namespace Glance {
namespace {

// Find gives null for a missing entry; the fallback then stands for it.
int ValueOr(const int* value, int fallback) {
    return value ? *value : fallback;
}

}  // namespace

bool IsOnDeck() {
    return PhaseManager::Instance()->CurrentPhaseType() == EPhaseType::Tycoon;
}

bool IsDiving() {
    return PhaseManager::Instance()->CurrentPhaseType() == EPhaseType::Diving;
}

bool IsPlaying() {
    return IsOnDeck() || IsDiving();
}

const LocalData& Save() {
    return CoreDB().CoreData();
}

int StockOf(int itemId) {
    return ValueOr(Save().itemData.items.Find(itemId), 0);
}

int Gold() {
    return StockOf(ItemDatabase::GOLD_COIN);
}

// A stat without an entry counts as level 1, not 0, and offers follow the same rule.
int LevelOf(StatusType stat) {
    return ValueOr(Save().upgradeData.upgradeLevels.Find(stat), 1);
}

int LevelOfOffer(int hrBuyId) {
    return ValueOr(Save().upgradeData.hrUpgrades.Find(hrBuyId), 1);
}

Vec2 CatPosition() {
    return Player().GetPositionVec2();
}

Vec2 PlaceOf(const Component& thing) {
    return thing.GetTransform().Position2D();
}

float DistanceTo(const Component& thing) {
    return Distance(CatPosition(), PlaceOf(thing));
}

TycoonMapController& Restaurant() {
    return *Ref(CoreDB().OngoingDB.GetCurrentMap());
}

// The root of the current phase alone, so a search made during a dive starts from the diving
// phase's object, not the deck's.
const SceneObject& CurrentStage() {
    const PhaseManager& phases = *PhaseManager::Instance();
    return phases.GetPhase(phases.CurrentPhaseType())->Object();
}

}  // namespace Glance

}  // namespace saltpaw
