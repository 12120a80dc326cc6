/*
 * Adds `goldAmount` gold coins to the item database and ends without waiting.
 */
#include "game/tutorial/steps/GiveMoneyMember.h"

#include "engine/assets/Fields.h"
#include "game/data/DataManager.h"

namespace saltpaw::Nerimar::Tuto {

void GiveMoneyMember::Describe(Fields& fields) {
    fields("goldAmount", goldAmount);
}

Routine GiveMoneyMember::Execute() {
    CoreDB().ItemDB.IncreaseItem(ItemDatabase::GOLD_COIN, goldAmount);
    // With nothing to await, this is what makes the function a coroutine.
    co_return;
}

}  // namespace saltpaw::Nerimar::Tuto
