/*
 * Sorts the structures under a map by kind, then passes the stages of a visit on to them.
 * Initialize must run first, since the other calls walk or search what it gathered. The stages go
 * through the full list, while a search looks at one kind of table.
 */
#include "game/tycoon/map/StructureControlSystem.h"

#include <algorithm>

#include "framework/services/KesDebug.h"
#include "game/tycoon/map/TycoonMapController.h"
#include "game/tycoon/structures/cooking/StructureCookingTableController.h"
#include "game/tycoon/structures/guest/StructureGuestTableController.h"
#include "game/tycoon/structures/order/StructureOrderTableController.h"
#include "game/tycoon/structures/pickup/StructurePickupTableController.h"

namespace saltpaw {
namespace {

// Stops at the first table that fits, so tables early in the list are preferred at each search.
template <class Table>
Table* FirstOf(const std::vector<Ref<Table>>& tables, auto qualifies) {
    const auto found = std::ranges::find_if(tables, qualifies);
    return found == tables.end() ? nullptr : found->Get();
}

}  // namespace

void StructureControlSystem::Initialize(TycoonMapController& map) {
    // The search takes in inactive structures too, so that these can also be found by id.
    for (auto* structure : map.Object().GetComponentsInChildren<BaseStructureController>(Search::All)) {
        _allStructures.emplace_back(structure);
        if (auto* orderTable = dynamic_cast<StructureOrderTableController*>(structure)) {
            // One order table and one pickup table are kept: a second one would replace the first
            // here, though both stay in _allStructures.
            _orderTableController = orderTable;
        } else if (auto* pickupTable = dynamic_cast<StructurePickupTableController*>(structure)) {
            _pickupTableController = pickupTable;
        } else if (auto* guestTable = dynamic_cast<StructureGuestTableController*>(structure)) {
            _guestTableControllers.emplace_back(guestTable);
        } else if (auto* cookingTable = dynamic_cast<StructureCookingTableController*>(structure)) {
            _cookingTables.emplace_back(cookingTable);
        }
        const int id = structure->OnceInitialize(map);
        // The id comes from OnceInitialize, so the entry can be made only now. If two structures
        // return the same id, the later one is found.
        _structureIds[id] = structure;
    }
}

void StructureControlSystem::LoadData() {
    for (const auto& structure : _allStructures) structure->LoadData();
}

void StructureControlSystem::OnEnterTycoon() {
    for (const auto& structure : _allStructures) structure->OnEnterTycoon();
}

void StructureControlSystem::OnLeaveTycoon() {
    for (const auto& structure : _allStructures) structure->OnLeaveTycoon();
}

BaseStructureController* StructureControlSystem::GetStructure(int id) const {
    // Id 0 means no structure and gives null silently, while an unknown id is logged.
    if (id == 0) return nullptr;
    if (const auto* structure = _structureIds.Find(id)) return *structure;
    KesDebug::LogError(fmt::format("No structure found with id {0}", id));
    return nullptr;
}

StructureCookingTableController* StructureControlSystem::GetCookingTableExistCuisine() const {
    return FirstOf(_cookingTables, [](const auto& table) { return table->IsCuisineExist(); });
}

StructureGuestTableController* StructureControlSystem::GetEmptyGuestTableController() const {
    return FirstOf(_guestTableControllers,
                   [](const auto& table) { return !table->IsLocked() && table->IsExitEmptyChair(); });
}

StructureGuestTableController* StructureControlSystem::GetGuestTableExistDirtiedChair() const {
    // A table that is being cleaned is passed over, so that a second cleaner is not sent to it.
    return FirstOf(_guestTableControllers,
                   [](const auto& table) { return table->IsDirtiedChairExist() && !table->IsCleaning(); });
}

bool StructureControlSystem::TryGetCuisine(int& cuisineId) const {
    // Cleared first, so that without a pickup table the caller reads 0 and not an old value.
    cuisineId = 0;
    return _pickupTableController && _pickupTableController->TryGetCuisine(cuisineId);
}

Vec3 StructureControlSystem::GetPickupTableServePoint() const {
    // Without a pickup table the point is the origin, which a caller cannot tell from a real
    // place.
    return _pickupTableController ? _pickupTableController->GetPickupTableServePoint() : Vec3{};
}

}  // namespace saltpaw
