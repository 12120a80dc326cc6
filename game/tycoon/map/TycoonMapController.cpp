/*
 * Runs the restaurant map: it sets up the systems, takes them through a visit, and carries events
 * between customers, tables and staff. OnEnterTycoon subscribes to staff purchases before it
 * loads, and OnLeaveTycoon undoes this and gives the map back. In between, the staff callbacks
 * share one pattern: the control system hears that a cat is new, done or awake, and then the next
 * job is looked for.
 */
#include "game/tycoon/map/TycoonMapController.h"

#include <array>
#include <cmath>

#include "engine/app/Random.h"
#include "engine/assets/Fields.h"
#include "engine/scene/World.h"
#include "framework/core/Pimble.h"
#include "framework/data/CommonConfigContainer.h"
#include "framework/data/GetData.h"
#include "game/data/DataManager.h"
#include "game/data/tables/HrDatatable.h"
#include "game/shell/AllString.h"
#include "game/tycoon/npc/customer/NpcCustomer.h"
#include "game/tycoon/structures/guest/StructureGuestTableController.h"
#include "game/tycoon/structures/order/StructureOrderTableController.h"
#include "game/tycoon/structures/pickup/StructurePickupTableController.h"

namespace saltpaw {
namespace {

constexpr int kHireCashier = 5000;
constexpr int kHireServer = 5010;
constexpr int kHireCleaner = 5020;
constexpr int kHireFisher = 5030;

constexpr Vec3 kStepAside{0, 2, 0};
/// About the width of a curled-up cat on its cushion.
constexpr float kSleeperWidth = 1.5f;
/// Half the size of a nap corner's rug.
constexpr Vec2 kRugHalfSize{1.3f, 0.8f};
/// Where a cat that finds every corner taken lies down, from where it stands, nearest first.
constexpr std::array kBesideItself{Vec2{0, 0}, Vec2{1.6f, 0}, Vec2{-1.6f, 0}, Vec2{0, 1.2f}, Vec2{0, -1.2f}};

}  // namespace

void TycoonMapController::Describe(Fields& fields) {
    BaseMapController::Describe(fields);
    fields("playerPoint", playerPoint);
    fields("sleepPoints", sleepPoints);
    fields("fisherPoints", fisherPoints);
    fields("seatWaitPoints", seatWaitPoints);
    fields("customerShipControlSystem", customerShipControlSystem);
}

void TycoonMapController::InitializeByFactory(RestoreAction restore) {
    BaseMapController::InitializeByFactory(std::move(restore));
    // GetSleepingPoint takes a remainder by the size of this list and reads an entry unchecked, so
    // the list must not be empty.
    if (sleepPoints.empty()) sleepPoints.push_back(playerPoint);
    if (fisherPoints.empty()) fisherPoints.push_back(playerPoint);
    npcSleepPointRadius = CommonConfigContainer<float>::GetValue(AllString::NpcSleepPointRadius);

    // The structures come before the systems that deal with them, such as the ships, which are
    // handed the order table.
    _structureControlSystem.Initialize(*this);
    _findGuestTableCustomerSystem.Initialize(seatWaitPoints);
    customerShipControlSystem.Initialize(*this, GetOrderTable());
    _npcServerControlSystem.Initialize({this, PlayerPoint()});
    _npcCleanerControlSystem.Initialize({this, PlayerPoint()});
    _npcFisherControlSystem.Initialize({this, fisherPoints});
    _restaurantRewardSystem.Initialize();
    BuildNavMesh();
}

void TycoonMapController::OnEnterTycoon() {
    PlayBgm();
    // Must come before LoadData, which hires the saved staff through this same event.
    EventSystem::OnUpgradeHr() += {this, &TycoonMapController::OnUpgradeHr};
    LoadData();
    _structureControlSystem.OnEnterTycoon();
    customerShipControlSystem.OnEnterTycoon();
    _restaurantRewardSystem.OnEnterTycoon();
}

void TycoonMapController::LoadData() {
    // Loaded before the hiring below, so that a cashier joins an order table whose data is already
    // in place.
    _structureControlSystem.LoadData();

    // The save keeps levels, not cats: hearing every purchase again hires the same staff.
    for (const HrBuyDatatable& offer : GetData<HrBuyDatatable>::FindAll()) {
        const int level = CoreDB().UpgradeDB.GetHrUpgradesLevel(offer.ID);
        // Level 1 means nothing bought yet: level 3 sends the event twice, levels 0 and 1 not at
        // all.
        for (int bought = 1; bought < level; ++bought) {
            EventSystem::Notice(ObserveEventType::OnUpgradeHr, UpgradeHrData(offer.ID));
        }
    }
}

void TycoonMapController::OnLeaveTycoon() {
    // Otherwise a map that is no longer in use would go on hiring at each purchase.
    EventSystem::OnUpgradeHr() -= {this, &TycoonMapController::OnUpgradeHr};
    _structureControlSystem.OnLeaveTycoon();
    _findGuestTableCustomerSystem.OnLeaveTycoon();
    customerShipControlSystem.OnLeaveTycoon();
    _npcServerControlSystem.OnLeaveTycoon();
    _npcCleanerControlSystem.OnLeaveTycoon();
    _npcFisherControlSystem.OnLeaveTycoon();
    _restaurantRewardSystem.OnLeaveTycoon();
    Restore();
}

Vec3 TycoonMapController::PlayerPoint() const {
    return playerPoint ? playerPoint->Position() : Vec3{};
}

Vec3 TycoonMapController::GetSleepingPoint(const NpcCat& sleeper) const {
    // A cat lies down in the middle of a corner where no other one sleeps or is on its way to sleep, so that two never
    // share a cushion. When every corner is taken it dozes off where it stands, clear of every rug and sleeper.
    const std::vector<NpcCat*> cats = World::Current().FindAll<NpcCat>(Search::Active);
    // A sleeping cat counts where it lies and a walking one where it is heading, so a corner is
    // taken before its cat arrives. NpcMove does not tell why a cat walks, so other walks count
    // too. Spots 1.4 apart clash, spots 1.6 apart do not.
    const auto isTaken = [&](Vec2 spot) {
        return std::ranges::any_of(cats, [&](const NpcCat* cat) {
            const FsmStateType state = cat->CurrentState();
            if (cat == &sleeper || (state != FsmStateType::NpcSleep && state != FsmStateType::NpcMove)) return false;
            const Vec3 at = state == FsmStateType::NpcSleep ? cat->GetTransform().Position() : cat->Destination();
            return Distance(Vec2(at), spot) < kSleeperWidth;
        });
    };
    // The rug is widened by half a sleeper sideways only: 1.3 + 0.75 = 2.05 in x, and 0.8 in y. A
    // spot level with the corner and 2 to its side is on the rug; one 2.1 to its side is clear.
    const auto isOnARug = [&](Vec2 spot) {
        return std::ranges::any_of(sleepPoints, [&](const Ref<Transform>& corner) {
            const Vec2 apart = spot - corner->Position2D();
            return std::abs(apart.x) < kRugHalfSize.x + kSleeperWidth / 2 && std::abs(apart.y) < kRugHalfSize.y;
        });
    };
    // A random start spreads the cats, and the remainder below goes round the list once: with 3
    // corners and a start of 2 the order is 2, 0, 1. The last fallback uses this index without a
    // remainder, so it must stay below the size.
    const std::size_t first = static_cast<std::size_t>(Random::Range(0, static_cast<int>(sleepPoints.size())));
    for (std::size_t i = 0; i < sleepPoints.size(); ++i) {
        const Vec3 corner = sleepPoints[(first + i) % sleepPoints.size()]->Position();
        if (!isTaken(Vec2(corner))) return corner;
    }
    const Vec3 here = sleeper.GetTransform().Position();
    // The first step is zero, so the cat stays put if it can. A sideways step of 1.6 is just over
    // the sleeper width of 1.5, enough to clear a cat lying on this very spot.
    for (const Vec2& step : kBesideItself) {
        const Vec3 spot = Pimble::AddVector2ToXY(here, step);
        if (!isTaken(Vec2(spot)) && !isOnARug(Vec2(spot))) return spot;
    }
    // With the five spots refused too, it settles for a random point within npcSleepPointRadius of
    // the corner tried first. Nothing is checked any more, so two cats may overlap here, but a
    // place is always returned.
    const Vec3 corner = sleepPoints[first]->Position();
    const Vec2 direction = Random::InsideUnitCircle();
    return Pimble::AddVector2ToXY(corner, direction * Random::Range(0.0f, npcSleepPointRadius));
}

void TycoonMapController::OnOrderComplete(NpcCustomer& customer) {
    if (auto* pickupTable = GetPickupTable()) pickupTable->OnDepartCustomer(customer);
}

void TycoonMapController::OnPickupComplete(NpcCustomer& customer) {
    // An unlocked table with a free, clean chair is taken at once, and the waiting system is left
    // out.
    if (auto* table = _structureControlSystem.GetEmptyGuestTableController()) return table->OnDepartCustomer(customer);

    // The place passed in lies 2 units along y from where the customer stands; what PutCustomers
    // returns goes straight to the customer.
    customer.OnWaitingGuestTableEmpty(
        _findGuestTableCustomerSystem.PutCustomers(customer, customer.GetTransform().Position() + kStepAside));
}

// LoadData replays the offers of the whole table through here, so an id without a case must pass
// without effect.
void TycoonMapController::OnUpgradeHr(const UpgradeHrData& eventData) {
    switch (eventData.HrBuyDataId) {
        case kHireCashier:
            if (auto* orderTable = GetOrderTable()) orderTable->OnAddWorker();
            return;
        case kHireServer: return OnAddServer();
        case kHireCleaner: return OnAddCleaner();
        case kHireFisher: return OnAddFisher();
        default: return;
    }
}

void TycoonMapController::OnCompleteCuisine() {
    // The search gives null when no cooking table holds a dish, and that null is passed on, so the
    // server system has to accept it.
    _npcServerControlSystem.OnCompleteCookCuisine(GetCookingTableExistCuisine());
}

// Dishes may have been waiting before there was anyone to serve them, so they are looked for again
// once the new server is in.
void TycoonMapController::OnAddServer() {
    _npcServerControlSystem.AddNpc();
    OnCompleteCuisine();
}

// The server is reported done before the next dish is offered, so that it can be the one to take
// it.
void TycoonMapController::OnCompleteServe(NpcServer& server) {
    _npcServerControlSystem.OnCompleteWork(server);
    OnCompleteCuisine();
}

void TycoonMapController::OnAwakeFromSleep(NpcServer& server) {
    _npcServerControlSystem.OnAwakeFromSleep(server);
    OnCompleteCuisine();
}

void TycoonMapController::OnUsedGuestTable(StructureGuestTableController* table) {
    _npcCleanerControlSystem.OnUsedGuestTable(table);
}

// A chair may have been dirtied while no cleaner was there, so the tables are searched on arrival
// instead of waiting for the next guest to leave.
void TycoonMapController::OnAddCleaner() {
    _npcCleanerControlSystem.AddNpc();
    OnUsedGuestTable(GetGuestTableExistDirtiedChair());
}

void TycoonMapController::OnCompleteClean(NpcCleaner& cleaner) {
    _npcCleanerControlSystem.OnCompleteWork(cleaner);
    // As with the servers, the cleaner is released before the next table is offered. That table is
    // null when no chair is dirty, or when the dirty ones are at tables already being cleaned.
    OnUsedGuestTable(GetGuestTableExistDirtiedChair());
}

void TycoonMapController::OnAwakeFromSleep(NpcCleaner& cleaner) {
    _npcCleanerControlSystem.OnAwakeFromSleep(cleaner);
    OnUsedGuestTable(GetGuestTableExistDirtiedChair());
}

// Fishers need no table or dish looked up, so DoWork takes no argument. It still follows the
// change of state in each of these three methods, so that the cat concerned is already counted
// when work is given out.
void TycoonMapController::OnAddFisher() {
    _npcFisherControlSystem.AddNpc();
    _npcFisherControlSystem.DoWork();
}

void TycoonMapController::OnCompleteFishing(NpcFisher& fisher) {
    _npcFisherControlSystem.OnCompleteWork(fisher);
    _npcFisherControlSystem.DoWork();
}

void TycoonMapController::OnAwakeFromSleep(NpcFisher& fisher) {
    _npcFisherControlSystem.OnAwakeFromSleep(fisher);
    _npcFisherControlSystem.DoWork();
}

}  // namespace saltpaw
