/*
 * Reads progress figures from the loaded save on each call and keeps no copy.
 */
#include "game/data/NerimarAnalyticsManager.h"

#include <fmt/core.h>

#include <map>

#include "game/data/DataManager.h"

namespace saltpaw {

int NerimarAnalyticsManager::LastTutorialStep() const {
    return CoreDB().TutorialDB.Data().lastTutorialState;
}

int NerimarAnalyticsManager::DivingCount() const {
    return CoreDB().OngoingDB.Data().divingCount;
}

int NerimarAnalyticsManager::DieCount() const {
    return CoreDB().OngoingDB.Data().divingDieCount;
}

int NerimarAnalyticsManager::LastUnlockStructureId() const {
    return CoreDB().OngoingDB.Data().lastUnlockStructureId;
}

std::string NerimarAnalyticsManager::UpgradeState() const {
    const UpgradeData& upgrades = CoreDB().UpgradeDB.Data();
    // A stat and a staff upgrade may share an id; a multimap keeps both, sorted by id, with the
    // stat first.
    std::multimap<int, int> levels;
    for (const auto& [type, level] : upgrades.upgradeLevels) levels.emplace(static_cast<int>(type), level);
    levels.insert(upgrades.hrUpgrades.begin(), upgrades.hrUpgrades.end());

    std::string state;
    // Id 12 at level 3 adds `001203`. The widths are minimums, so level 100 would take three
    // digits.
    for (const auto& [id, level] : levels) state += fmt::format("{:04}{:02}", id, level);
    return state;
}

}  // namespace saltpaw
