#pragma once

#include <vector>

#include "game/shell/EventSystem.h"
#include "game/tycoon/map/RestaurantRewardSystem.h"
#include "game/tycoon/map/StructureControlSystem.h"
#include "game/tycoon/npc/control/FindGuestTableCustomerSystem.h"
#include "game/tycoon/npc/control/NpcCleanerControlSystem.h"
#include "game/tycoon/npc/control/NpcFisherControlSystem.h"
#include "game/tycoon/npc/control/NpcServerControlSystem.h"
#include "game/tycoon/ships/CustomerShipControlSystem.h"
#include "game/view/world/BaseMapController.h"

namespace saltpaw {

/// The restaurant, and the one place through which its structures, customers and staff reach each other. It turns what
/// happens on the floor into work: a finished dish calls a server, a dirty chair a cleaner.
///
/// Nothing on the floor outlives a visit. Each entry builds it anew from the save, which the structures keep up to
/// date.
class TycoonMapController final : public BaseMapController {
public:
    void Describe(Fields& fields) override;
    void InitializeByFactory(RestoreAction restore) override;

    void OnEnterTycoon();
    /// Ends with the map going back to its pool.
    void OnLeaveTycoon();

    Vec3 PlayerPoint() const;
    Vec3 DockPoint() const { return customerShipControlSystem.DockPoint(); }
    Vec3 GetCustomerArrivePoint() const { return customerShipControlSystem.GetCustomerArrivePoint(); }
    /// A random place in one of the sleep corners.
    /// Where `sleeper` is to lie down.
    Vec3 GetSleepingPoint(const NpcCat& sleeper) const;

    /// Null for 0, and null with an error for an id that is not on the map.
    BaseStructureController* GetStructure(int id) const { return _structureControlSystem.GetStructure(id); }
    StructureOrderTableController* GetOrderTable() const { return _structureControlSystem.GetOrderTableController(); }
    StructurePickupTableController* GetPickupTable() const { return _structureControlSystem.GetPickupTable(); }
    const std::vector<Ref<StructureCookingTableController>>& GetCookingTables() const {
        return _structureControlSystem.GetCookingTables();
    }
    StructureCookingTableController* GetCookingTableExistCuisine() const {
        return _structureControlSystem.GetCookingTableExistCuisine();
    }
    StructureGuestTableController* GetGuestTableExistDirtiedChair() const {
        return _structureControlSystem.GetGuestTableExistDirtiedChair();
    }
    bool TryGetCuisine(int& cuisineId) const { return _structureControlSystem.TryGetCuisine(cuisineId); }

    /// The customers who hold their dish and wait for a chair.
    int CompletedPickupCustomerCount() const { return _findGuestTableCustomerSystem.Count(); }
    /// The one of them who has waited longest, or null.
    NpcCustomer* TryPopCustomer() { return _findGuestTableCustomerSystem.TryPopCustomer(); }

    void OnOrderComplete(NpcCustomer& customer);
    /// Seats the customer, or has it wait for a chair.
    void OnPickupComplete(NpcCustomer& customer);
    /// Hires, if the offer is a hire.
    void OnUpgradeHr(const UpgradeHrData& eventData);

    void OnCompleteCuisine();
    void OnAddServer();
    void OnCompleteServe(NpcServer& server);
    void OnAwakeFromSleep(NpcServer& server);

    void OnUsedGuestTable(StructureGuestTableController* table);
    void OnAddCleaner();
    void OnCompleteClean(NpcCleaner& cleaner);
    void OnAwakeFromSleep(NpcCleaner& cleaner);

    void OnAddFisher();
    void OnCompleteFishing(NpcFisher& fisher);
    void OnAwakeFromSleep(NpcFisher& fisher);

private:
    void LoadData();

    Ref<Transform> playerPoint;  ///< Also where servers and cleaners stand about.
    std::vector<Ref<Transform>> sleepPoints;
    std::vector<Ref<Transform>> fisherPoints;
    std::vector<Ref<Transform>> seatWaitPoints;  ///< Where customers with a dish and no chair stand, the first first.
    CustomerShipControlSystem customerShipControlSystem;
    float npcSleepPointRadius = 0;

    StructureControlSystem _structureControlSystem;
    FindGuestTableCustomerSystem _findGuestTableCustomerSystem;
    NpcServerControlSystem _npcServerControlSystem;
    NpcCleanerControlSystem _npcCleanerControlSystem;
    NpcFisherControlSystem _npcFisherControlSystem;
    RestaurantRewardSystem _restaurantRewardSystem;
};

}  // namespace saltpaw
