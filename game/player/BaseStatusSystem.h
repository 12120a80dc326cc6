#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "game/data/StatusType.h"

namespace saltpaw {

class Transform;

/// The stats of the cat or of a creature: the values of one group of the status table, plus what upgrades have added.
class BaseStatusSystem {
public:
    virtual ~BaseStatusSystem() = default;

    /// Throws `ContentError` when the group lists a stat twice.
    void InitializeStatuses(Transform& newOwner, int statusId);
    /// 0 for a stat that nothing has set.
    float GetStatusValue(StatusType type) const;
    /// Adds to the stat.
    void UpdateStatus(StatusType type, float value) { _addedStatus[type] += value; }

protected:
    virtual void OnInitialize() {}

    Ref<Transform> owner;

private:
    using Statuses = OrderedMap<StatusType, float>;

    static float _GetStatusValue(Statuses& statuses, StatusType type) { return statuses[type]; }

    // Reading a stat lists it.
    mutable Statuses _statuses;
    mutable Statuses _addedStatus;
};

}  // namespace saltpaw
