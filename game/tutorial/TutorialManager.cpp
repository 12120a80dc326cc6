/*
 * Reads the groups' tutorial states from the core database, and records, saves and reports the end
 * of a group.
 */
#include "game/tutorial/TutorialManager.h"

#include "framework/services/analytics/AdjustManager.h"
#include "game/data/DataManager.h"

namespace saltpaw::Nerimar {

TutorialState TutorialManager::GetGroupState(TutorialGroupType type) {
    return CoreDB().TutorialDB.GetTutorialState(type);
}

void TutorialManager::_OnEndTutorialGroup(TutorialGroupType type) {
    // Set before the save, or the saved data would lack it.
    CoreDB().TutorialDB.SetTutorialState(type, TutorialState::End);
    DataManager::Instance()->ForceSaveData();
    AdjustManager::Instance().TutorialEvent();
}

}  // namespace saltpaw::Nerimar
