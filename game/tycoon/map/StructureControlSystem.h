#pragma once

#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace saltpaw {

class BaseStructureController;
class StructureCookingTableController;
class StructureGuestTableController;
class StructureOrderTableController;
class StructurePickupTableController;
class TycoonMapController;

/// Knows every structure of a map by id and by kind, and takes them all through a visit. Lists and searches go in the
/// order of the hierarchy; a search that finds nothing gives null.
class StructureControlSystem {
public:
    void Initialize(TycoonMapController& map);
    void LoadData();
    void OnEnterTycoon();
    void OnLeaveTycoon();

    BaseStructureController* GetStructure(int id) const;
    StructureOrderTableController* GetOrderTableController() const { return _orderTableController; }
    StructurePickupTableController* GetPickupTable() const { return _pickupTableController; }
    const std::vector<Ref<StructureCookingTableController>>& GetCookingTables() const { return _cookingTables; }

    StructureCookingTableController* GetCookingTableExistCuisine() const;
    /// Unlocked, and with a chair that is free and clean.
    StructureGuestTableController* GetEmptyGuestTableController() const;
    /// With a dirty chair, and nobody cleaning.
    StructureGuestTableController* GetGuestTableExistDirtiedChair() const;

    bool TryGetCuisine(int& cuisineId) const;
    Vec3 GetPickupTableServePoint() const;

private:
    std::vector<Ref<BaseStructureController>> _allStructures;
    Ref<StructureOrderTableController> _orderTableController;
    Ref<StructurePickupTableController> _pickupTableController;
    std::vector<Ref<StructureGuestTableController>> _guestTableControllers;
    std::vector<Ref<StructureCookingTableController>> _cookingTables;
    OrderedMap<int, Ref<BaseStructureController>> _structureIds;
};

}  // namespace saltpaw
