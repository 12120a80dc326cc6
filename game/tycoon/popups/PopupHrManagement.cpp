/*
 * Groups the offers by kind of staff once, when the popup is initialized, and draws the chosen
 * kind from that map. A tab's callback and a purchase both end in OnActivate, the tab with its own
 * id and the purchase with the id last shown.
 */
#include "game/tycoon/popups/PopupHrManagement.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/data/GetData.h"
#include "framework/ui/SceneObjectExtention.h"
#include "game/data/tables/HrDatatable.h"
#include "game/shell/assets/ResourceManager.h"

namespace saltpaw {

void PopupHrManagement::Describe(Fields& fields) {
    AwningPopup::Describe(fields);
    fields("category", category);
    fields("portrait", portrait);
    fields("hrBuyItemBoxSystem", hrBuyItemBoxSystem);
    fields("toggleItemBoxSystem", toggleItemBoxSystem);
}

void PopupHrManagement::OnInitialize() {
    AwningPopup::OnInitialize();
    std::vector<int> kinds;
    for (const HrDatatable& kind : GetData<HrDatatable>::FindAll()) {
        // A row of this type gets neither a tab nor a list of offers.
        if (kind.hrType == HrType::None) continue;
        kinds.push_back(kind.ID);
        // Made before the ids are looked at, so a kind without offers still has an entry, and
        // OnActivate draws it with no boxes instead of returning early.
        auto& offers = _allHrBuyData[kind.ID];
        for (const int id : kind.buyItemIds) {
            // Ids of 0 or less are skipped: 7, 0, 9 gives two offers. The list points into the
            // data table, whose rows must outlive it.
            if (id > 0) offers.push_back(&GetData<HrBuyDatatable>::Find(id));
        }
    }
    // The callback reads the current id when it runs, not when it is made, so it redraws the tab
    // that is open by then.
    hrBuyItemBoxSystem.Initialize(
        [this](HrBuyItemBox& box) { box.Initialize([this] { OnActivate(_currentHrDataId); }); });
    toggleItemBoxSystem.Initialize(
        [this](HrToggleItemBox& tab) { tab.Initialize({this, &PopupHrManagement::OnActivate}); });
    toggleItemBoxSystem.UpdateUIItemBox(
        static_cast<int>(kinds.size()),
        [&](int index, HrToggleItemBox& tab) { tab.UpdateBox(kinds[static_cast<std::size_t>(index)]); },
        [](HrToggleItemBox& tab) { tab.SetEnable(false); });
    SelectFirst();
    CloseUI();
}

void PopupHrManagement::Show() {
    SelectFirst();
    ShowUI();
}

void PopupHrManagement::SelectFirst() {
    const auto& tabs = toggleItemBoxSystem.Items();
    for (std::size_t index = 0; index < tabs.size(); ++index) tabs[index]->SetEnable(index == 0);
}

void PopupHrManagement::OnActivate(int hrDataId) {
    // Set before the lookup, so the id is kept even when no offers are found.
    _currentHrDataId = hrDataId;
    const auto* offers = _allHrBuyData.Find(hrDataId);
    if (!offers) return;

    const HrDatatable& kind = GetData<HrDatatable>::Find(hrDataId);
    SafeText(category, kind.nameKey);
    SafeSprite(portrait, ResourceManager::Instance().Image.GetItem(kind.iconName));
    hrBuyItemBoxSystem.UpdateUIItemBox(
        static_cast<int>(offers->size()),
        [&](int index, HrBuyItemBox& box) { box.UpdateBox(*(*offers)[static_cast<std::size_t>(index)]); },
        [](HrBuyItemBox& box) { box.SetEnable(false); });
}

}  // namespace saltpaw
