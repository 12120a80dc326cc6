/*
 * Shows one staff offer and sells its next level for gold. UpdateBox binds a table row, derives
 * the price from the present level, and hides the offer while its condition is unmet. A click
 * derives the price again, pays, raises the level, notifies the game and then calls the owner's
 * handler.
 */
#include "game/tycoon/popups/boxes/HrBuyItemBox.h"

#include "engine/assets/Fields.h"
#include "engine/ui/widgets/Button.h"
#include "game/data/DataManager.h"
#include "game/data/tables/HrDatatable.h"
#include "game/shell/EventSystem.h"

namespace saltpaw {
namespace {

int LevelOf(int offerId) {
    return CoreDB().UpgradeDB.GetHrUpgradesLevel(offerId);
}

}  // namespace

void HrBuyItemBox::Describe(Fields& fields) {
    OfferItemBox::Describe(fields);
    fields("buyButton", buyButton);
}

void HrBuyItemBox::Initialize(Handler<> onClickBuyItem) {
    _onClickBuyItem = std::move(onClickBuyItem);
    buyButton->onClick += {this, &HrBuyItemBox::OnClickBuyButton};
}

void HrBuyItemBox::UpdateBox(const HrBuyDatatable& data) {
    _data = &data;
    // A conditionId of 0 means no condition. Otherwise the other offer must have reached level 2;
    // at level 1 this one is still hidden.
    if (data.conditionId != 0 && LevelOf(data.conditionId) < 2) return SetEnable(false);

    const int offerLevel = LevelOf(data.ID);
    // The price grows with the level: at a levelPrice of 50, going on from level 3 costs 150.
    const int cost = offerLevel * data.levelPrice;
    ShowOffer({.iconName = data.iconName,
               .title = data.nameKey,
               .description = data.descriptionKey,
               .level = offerLevel,
               .effect = GetEffectValue(offerLevel),
               .price = offerLevel < data.maxLevel ? std::optional(cost) : std::nullopt,
               .isAffordable = CanPay(cost)});
}

std::string HrBuyItemBox::GetEffectValue(int offerLevel) const {
    // Level 1 gives baseValue alone. With a base of 10 and a step of 2, level 3 gives 14, and 16
    // is shown as next.
    const float now = _data->baseValue + _data->levelValue * static_cast<float>(offerLevel - 1);
    return FormatEffect(now, now + _data->levelValue, offerLevel >= _data->maxLevel);
}

void HrBuyItemBox::OnClickBuyButton() {
    if (!_data) return;
    // Worked out anew, because the gold may have changed since the row was drawn.
    const int offerLevel = LevelOf(_data->ID);
    const int cost = offerLevel * _data->levelPrice;
    if (offerLevel >= _data->maxLevel || !CanPay(cost)) return;

    Pay(cost);
    CoreDB().UpgradeDB.HrUpgrades(_data->ID);
    EventSystem::Notice(ObserveEventType::OnUpgradeHr, UpgradeHrData(_data->ID));
    _onClickBuyItem();
}

}  // namespace saltpaw
