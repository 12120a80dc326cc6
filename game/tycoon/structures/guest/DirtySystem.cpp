/*
 * Keeps three things in step for each dirty seat: its place in the list, its visible dirt and the
 * saved count. Meals add seats and cleaning removes them, while loading and leaving change the
 * list and the dirt without reporting to OngoingDB seat by seat. The list points into the seats
 * given to Initialize, so those must stay where they are.
 */
#include "game/tycoon/structures/guest/DirtySystem.h"

#include <algorithm>

#include "game/data/DataManager.h"
#include "game/tycoon/structures/SavedPlaces.h"

namespace saltpaw::Structure::GuestTable {

void DirtySystem::Initialize(int structureId, std::span<const PointData> pointData) {
    _structureId = structureId;
    _pointData = pointData;
    for (const PointData& seat : _pointData) seat.dirtyObject->SetActive(false);
}

void DirtySystem::LoadData() {
    int& saved = CoreDB().OngoingDB.Data().dirtiedTables[_structureId];
    const int count = FitToPlaces(saved, static_cast<int>(_pointData.size()), "dirty chairs");
    // Passing true keeps the load from counting the same dirt again. A saved count of 2 marks
    // seats 0 and 1.
    for (int i = 0; i < count; ++i) OnCompleteEating(*_pointData[static_cast<std::size_t>(i)].chairPoint, true);
}

void DirtySystem::OnLeaveTycoon() {
    for (const PointData* seat : _dirtiedChair) seat->dirtyObject->SetActive(false);
    _dirtiedChair.clear();
}

bool DirtySystem::IsUsableChair(const Transform& chair) const {
    // A chair from elsewhere gives null, which is never in the list, so it passes as usable.
    return std::ranges::count(_dirtiedChair, SeatOf(chair)) == 0;
}

void DirtySystem::OnCompleteEating(const Transform& chair, bool isLoadData) {
    const PointData* seat = SeatOf(chair);
    if (!seat) return;
    _dirtiedChair.push_back(seat);
    seat->dirtyObject->SetActive(true);
    if (!isLoadData) CoreDB().OngoingDB.OnDirtiedTable(_structureId);
}

void DirtySystem::OnCleanChair(const Transform& chair) {
    const PointData* seat = SeatOf(chair);
    // Nothing is erased for an unknown or already clean chair, and the return keeps the null seat
    // from being used and the saved count from dropping.
    if (std::erase(_dirtiedChair, seat) == 0) return;
    seat->dirtyObject->SetActive(false);
    CoreDB().OngoingDB.OnCleanDirtiedTable(_structureId);
}

const PointData* DirtySystem::SeatOf(const Transform& chair) const {
    const auto seat =
        std::ranges::find_if(_pointData, [&](const PointData& each) { return each.chairPoint.Get() == &chair; });
    return seat == _pointData.end() ? nullptr : &*seat;
}

}  // namespace saltpaw::Structure::GuestTable
