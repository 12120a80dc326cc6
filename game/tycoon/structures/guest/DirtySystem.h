#pragma once

#include <span>
#include <vector>

#include "game/tycoon/structures/guest/PointData.h"

namespace saltpaw::Structure::GuestTable {

/// The dirty chairs of one table. Only their number is saved, so after a load they are the first ones.
class DirtySystem {
public:
    void Initialize(int structureId, std::span<const PointData> pointData);
    void LoadData();
    /// The saved count stays.
    void OnLeaveTycoon();

    int DirtiedChairCount() const { return static_cast<int>(_dirtiedChair.size()); }
    bool IsExistDirtiedChair() const { return !_dirtiedChair.empty(); }
    bool IsUsableChair(const Transform& chair) const;
    /// The seat that was dirtied last, or null.
    const PointData* GetDirtiedPointData() const { return _dirtiedChair.empty() ? nullptr : _dirtiedChair.back(); }

    void OnCompleteEating(const Transform& chair, bool isLoadData);
    void OnCleanChair(const Transform& chair);

private:
    const PointData* SeatOf(const Transform& chair) const;

    int _structureId = 0;
    std::span<const PointData> _pointData;
    std::vector<const PointData*> _dirtiedChair;  ///< In the order they became dirty.
};

}  // namespace saltpaw::Structure::GuestTable
