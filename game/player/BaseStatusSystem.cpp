/*
 * Answers each stat as the sum of two maps: base values read from one group of the status table,
 * and additions that pile up beside them.
 */
#include "game/player/BaseStatusSystem.h"

#include "engine/assets/DataNode.h"
#include "engine/scene/Transform.h"
#include "framework/data/GetData.h"
#include "game/data/tables/StatusDatatable.h"

namespace saltpaw {

void BaseStatusSystem::InitializeStatuses(Transform& newOwner, int statusId) {
    owner = newOwner;
    _statuses.Clear();
    for (const StatusDatatable& row : GetData<StatusDatatable>::FindGroup(statusId)) {
        // Without this check the second row would silently replace the first.
        if (_statuses.Contains(row.statusType)) {
            throw ContentError(fmt::format("status group {} lists {} twice", statusId, EnumName(row.statusType)));
        }
        _statuses[row.statusType] = row.statusValue;
    }
    // Runs last, so that an override can already read the base values.
    OnInitialize();
}

float BaseStatusSystem::GetStatusValue(StatusType type) const {
    return _GetStatusValue(_statuses, type) + _GetStatusValue(_addedStatus, type);
}

}  // namespace saltpaw
