/*
 * Shows one stat of the player and sells its next level. The cost row that matches the present
 * level decides both the price and whether a next level exists. Drawing and buying both get it
 * from GetCurrentCostData, so the price shown and the price charged follow one rule. After a
 * purchase the owner's handler runs last, when the new level is in place.
 */
#include "game/tycoon/popups/boxes/UpgradeItemBox.h"

#include "engine/assets/Fields.h"
#include "engine/ui/widgets/Button.h"
#include "framework/data/GetData.h"
#include "game/data/DataManager.h"
#include "game/data/tables/StatusDatatable.h"
#include "game/shell/EventSystem.h"

namespace saltpaw {
namespace {

constexpr int kPlayerStatusGroup = 100;

// A stat without a row in the group counts as 0, so its value then comes from upgrades alone.
float PlayerDefaultStatus(StatusType statusType) {
    const auto& rows = GetData<StatusDatatable>::FindGroup(kPlayerStatusGroup);
    const auto row = std::ranges::find(rows, statusType, &StatusDatatable::statusType);
    return row == rows.end() ? 0 : row->statusValue;
}

// The end is marked in either of two ways: no cost row for the level, or a row whose own level is
// 0.
bool IsMax(const UpgradeCostDatatable* costData) {
    return !costData || costData->level == 0;
}

}  // namespace

void UpgradeItemBox::Describe(Fields& fields) {
    OfferItemBox::Describe(fields);
    fields("upgradeButton", upgradeButton);
}

void UpgradeItemBox::Initialize(Handler<> onClickUpgradeButton) {
    _onClickUpgradeButton = std::move(onClickUpgradeButton);
    upgradeButton->onClick += {this, &UpgradeItemBox::OnClickUpgradeButton};
}

void UpgradeItemBox::UpdateBox(const UpgradeInfoDatatable& upgradeInfo) {
    _upgradeInfo = &upgradeInfo;
    const UpgradeCostDatatable* costData = GetCurrentCostData();
    // A closing row of level 0 is not null, so the price has to depend on isMax rather than on the
    // pointer.
    const bool isMax = IsMax(costData);
    ShowOffer({.iconName = upgradeInfo.iconName,
               .title = upgradeInfo.nameKey,
               .description = upgradeInfo.descriptionKey,
               .level = StatLevel(),
               .effect = GetEffectValue(upgradeInfo.statusType, isMax, StatLevel()),
               .price = isMax ? std::nullopt : std::optional(costData->cost),
               .isAffordable = costData && CanPay(costData->cost)});
}

std::string UpgradeItemBox::GetEffectValue(StatusType statusType, bool isMax, int statLevel) const {
    const auto valueAt = [&](int atLevel) {
        // Level 1 is the plain default. With a default of 5 and a step of 0.5, level 3 gives 6,
        // and 6.5 is next.
        return PlayerDefaultStatus(statusType) + _upgradeInfo->value * static_cast<float>(atLevel - 1);
    };
    return FormatEffect(valueAt(statLevel), valueAt(statLevel + 1), isMax);
}

const UpgradeCostDatatable* UpgradeItemBox::GetCurrentCostData() const {
    if (!_upgradeInfo) return nullptr;
    const auto& costs = GetData<UpgradeCostDatatable>::FindGroup(_upgradeInfo->upgradeCostId);
    // Level 1 takes row 0. A level of 0 would wrap round to a huge index, which the bounds check
    // turns into null.
    const auto index = static_cast<std::size_t>(StatLevel() - 1);
    return index < costs.size() ? &costs[index] : nullptr;
}

bool UpgradeItemBox::IsValid() const {
    const UpgradeCostDatatable* costData = GetCurrentCostData();
    // IsMax is also true for null, so it must come before the cost is read.
    return !IsMax(costData) && CanPay(costData->cost);
}

void UpgradeItemBox::OnClickUpgradeButton() {
    // Stops an unbound box too: without an entry there is no cost row, and that counts as the
    // highest level.
    if (!IsValid()) return;
    // Paid before the level rises, since the same call would afterwards return the row of the next
    // level.
    Pay(GetCurrentCostData()->cost);
    CoreDB().UpgradeDB.Upgrade(_upgradeInfo->statusType);
    EventSystem::Notice(ObserveEventType::OnUpgradeCharacter,
                        UpgradeCharacterData(_upgradeInfo->statusType, _upgradeInfo->value));
    _onClickUpgradeButton();
}

int UpgradeItemBox::StatLevel() const {
    return CoreDB().UpgradeDB.GetUpgradeLevel(_upgradeInfo->statusType);
}

}  // namespace saltpaw
