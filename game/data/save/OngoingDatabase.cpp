/*
 * Changes the restaurant's saved record in place as things happen in play: structures are paid for
 * and unlocked, dishes and coins come and go, tables are cleaned. Lists may hold equal values,
 * since two dishes of one recipe share an id, so a removal takes out a single one.
 */
#include "game/data/save/OngoingDatabase.h"

#include <algorithm>

namespace saltpaw {
namespace {

void RemoveFirst(std::vector<int>& values, int value) {
    if (const auto first = std::ranges::find(values, value); first != values.end()) values.erase(first);
}

}  // namespace

void OngoingDatabase::OnUnlockStructure(int structureId) {
    if (!GetStructureUnlock(structureId)) Data().unlockStructurs.push_back(structureId);
    // An unlocked structure has nothing left to pay, whatever part of its price was still open.
    Data().structureRemainedUnlockCost[structureId] = 0;
    // Structure 0 is unlocked like the others but does not replace the last unlocked id.
    if (structureId != 0) Data().lastUnlockStructureId = structureId;
}

bool OngoingDatabase::GetStructureUnlock(int structureId) const {
    return std::ranges::count(Data().unlockStructurs, structureId) > 0;
}

void OngoingDatabase::OnPayForUnlockStructure(int structureId, int remainedCost) {
    Data().structureRemainedUnlockCost[structureId] = remainedCost;
}

void OngoingDatabase::OnRemoveCuisine(int cuisineId) {
    RemoveFirst(Data().remainedCuisineIds, cuisineId);
}

void OngoingDatabase::OnRemoveMoneyStack(int structureId, int moneyValue) {
    RemoveFirst(Data().stackedMoneys[structureId], moneyValue);
}

void OngoingDatabase::OnCleanDirtiedTable(int structureId) {
    // `Find` adds no entry, so cleaning a table that has none changes nothing.
    if (int* count = Data().dirtiedTables.Find(structureId)) --*count;
}

void OngoingDatabase::OnCompleteCookingTableCuisine(int structureId, int cuisineId) {
    Data()._cookingTableCuisineIds[structureId].push_back(cuisineId);
}

void OngoingDatabase::OnRemoveCookingTableCuisine(int structureId, int cuisineId) {
    // Looking the table up without inserting it keeps the null result for a table that never
    // cooked.
    if (std::vector<int>* dishes = GetCookingTableCuisineIds(structureId)) RemoveFirst(*dishes, cuisineId);
}

}  // namespace saltpaw
