#pragma once

#include <vector>
#include "engine/core/OrderedMap.h"
#include "framework/ui/ItemBoxSystem.h"
#include "game/tycoon/popups/AwningPopup.h"
#include "game/tycoon/popups/boxes/HrBuyItemBox.h"
#include "game/tycoon/popups/boxes/HrToggleItemBox.h"

namespace saltpaw {

/// Hires staff and raises their stats, with a tab for each kind. It redraws on a change of tab and on a purchase.
class PopupHrManagement final : public AwningPopup {
public:
    void Describe(Fields& fields) override;

    void Show();
    void SelectFirst();
    /// Lists the offers of that kind of staff.
    void OnActivate(int hrDataId);

private:
    void OnInitialize() override;

    Ref<Text> category;
    Ref<Image> portrait;
    ItemBoxSystem<HrBuyItemBox> hrBuyItemBoxSystem;
    ItemBoxSystem<HrToggleItemBox> toggleItemBoxSystem;
    int _currentHrDataId = 0;
    OrderedMap<int, std::vector<const HrBuyDatatable*>> _allHrBuyData;
};

}  // namespace saltpaw
