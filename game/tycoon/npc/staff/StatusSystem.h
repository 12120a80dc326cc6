#pragma once

#include <span>

#include "engine/core/OrderedMap.h"
#include "framework/core/status/StatusNode.h"
#include "game/shell/EventSystem.h"

namespace saltpaw::Npc {

/// The stats of one staff cat, each under the id of the offer that raises it: the offer's base value, plus its level
/// value for every level bought.
class StatusSystem {
public:
    struct StatData {
        Status::StatusNode::Ptr RootNode;
        Status::StatusNode::Ptr LevelNode;
    };

    /// Every stat starts at its base value.
    void Initialize(std::span<const int> statIds);
    /// Brings every stat up to the save.
    void LoadLevels();
    /// Reads that one level from the save, so hearing an event twice does no harm.
    void OnUpgradeHr(const UpgradeHrData& eventData);
    /// 0 for a stat that it does not have.
    float GetValue(int statId) const;
    void LogTree() const {}

private:
    OrderedMap<int, StatData> _stats;
};

}  // namespace saltpaw::Npc
