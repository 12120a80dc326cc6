#pragma once

#include "engine/core/Event.h"
#include "game/tycoon/popups/boxes/OfferItemBox.h"

namespace saltpaw {

class Button;
struct HrBuyDatatable;

/// One offer of the staff popup: a hire, or a level of a stat.
class HrBuyItemBox final : public OfferItemBox {
public:
    void Describe(Fields& fields) override;
    /// `onClickBuyItem` is called after each purchase.
    void Initialize(Handler<> onClickBuyItem);

    /// Shows the offer, unless it waits for another to be bought first.
    void UpdateBox(const HrBuyDatatable& data);
    std::string GetEffectValue(int offerLevel) const;
    void OnClickBuyButton();
    void SetEnable(bool value) { Object().SetActive(value); }

private:
    Ref<Button> buyButton;
    Handler<> _onClickBuyItem;
    const HrBuyDatatable* _data = nullptr;
};

}  // namespace saltpaw
