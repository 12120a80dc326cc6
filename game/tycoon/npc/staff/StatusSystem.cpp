/*
 * Holds each stat as a small tree of nodes: the root sums the base value and the product of level
 * and level value. Initialize builds the trees, and after that only the level node is set, from
 * the save.
 */
#include "game/tycoon/npc/staff/StatusSystem.h"

#include <fmt/format.h>

#include "game/data/DataManager.h"
#include "game/data/tables/HrDatatable.h"

namespace saltpaw::Npc {

using Status::StatusNode;

void StatusSystem::Initialize(std::span<const int> statIds) {
    for (const int id : statIds) {
        const HrBuyDatatable& offer = GetData<HrBuyDatatable>::Find(id);
        const auto name = [id](std::string_view node) { return fmt::format("stat_{}_{}", id, node); };

        const auto level = StatusNode::NewValueTypeNode(name("level"), 0);
        const auto levelValue = StatusNode::NewValueTypeNode(name("levelValue"), offer.levelValue);
        const auto bought = StatusNode::NewMultTypeNode(name("subResultNode"), std::vector{level, levelValue});
        const auto baseValue = StatusNode::NewValueTypeNode(name("baseValue"), offer.baseValue);
        // With a base value of 2, a level value of 0.5 and a level node at 3, the root gives 2 + 3
        // * 0.5 = 3.5.
        _stats[id] = {StatusNode::NewSumTypeNode(name("rootNode"), std::vector{baseValue, bought}), level};
    }
}

void StatusSystem::LoadLevels() {
    for (const auto& stat : _stats) OnUpgradeHr(UpgradeHrData(stat.first));
}

void StatusSystem::OnUpgradeHr(const UpgradeHrData& eventData) {
    if (const StatData* stat = _stats.Find(eventData.HrBuyDataId)) {
        // A saved level of 1 sets the node to 0, which leaves the bare base value; a saved 3 adds
        // the level value twice.
        stat->LevelNode->SetValue(static_cast<float>(CoreDB().UpgradeDB.GetHrUpgradesLevel(eventData.HrBuyDataId) - 1));
    }
}

float StatusSystem::GetValue(int statId) const {
    const StatData* stat = _stats.Find(statId);
    return stat ? stat->RootNode->Value() : 0;
}

}  // namespace saltpaw::Npc
