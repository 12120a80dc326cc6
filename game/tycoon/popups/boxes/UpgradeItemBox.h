#pragma once

#include "engine/core/Event.h"
#include "game/data/tables/UpgradeDatatable.h"
#include "game/tycoon/popups/boxes/OfferItemBox.h"

namespace saltpaw {

class Button;

/// One stat of the player's cat in the upgrade popup.
class UpgradeItemBox final : public OfferItemBox {
public:
    void Describe(Fields& fields) override;
    /// `onClickUpgradeButton` is called after each purchase.
    void Initialize(Handler<> onClickUpgradeButton);

    void UpdateBox(const UpgradeInfoDatatable& upgradeInfo);
    std::string GetEffectValue(StatusType statusType, bool isMax, int statLevel) const;
    /// The price row of the stat's present level; null beyond the last.
    const UpgradeCostDatatable* GetCurrentCostData() const;
    /// Whether there is a next level, and the gold for it.
    bool IsValid() const;
    void OnClickUpgradeButton();
    void DisableBox() { Object().SetActive(false); }

private:
    int StatLevel() const;

    Ref<Button> upgradeButton;
    Handler<> _onClickUpgradeButton;
    const UpgradeInfoDatatable* _upgradeInfo = nullptr;
};

}  // namespace saltpaw
