/*
 * Fills one row for each entry of a fixed upgrade group. A purchase in one row comes back to
 * RefreshUI, which refills them all, since the gold spent there can put the others out of reach.
 */
#include "game/tycoon/popups/PopupUpgradeCharacter.h"

#include "framework/data/GetData.h"

namespace saltpaw {
namespace {

constexpr int kUpgradeGroup = 3000;

}  // namespace

void PopupUpgradeCharacter::Describe(Fields& fields) {
    AwningPopup::Describe(fields);
    fields("baseItemBox", _itemboxes.baseItem);
}

void PopupUpgradeCharacter::OnInitialize() {
    AwningPopup::OnInitialize();
    _upgradeInfos = GetData<UpgradeInfoDatatable>::FindGroup(kUpgradeGroup);
    _itemboxes.Initialize([this](UpgradeItemBox& box) { box.Initialize({this, &PopupUpgradeCharacter::RefreshUI}); });
    Generate(static_cast<int>(_upgradeInfos.size()));
}

void PopupUpgradeCharacter::Show() {
    RefreshUI();
    ShowUI();
}

// Each row keeps a pointer to the entry it is given here, so the span has to go on pointing at
// live table data.
void PopupUpgradeCharacter::RefreshUI() {
    _itemboxes.UpdateUIItemBox(
        static_cast<int>(_upgradeInfos.size()),
        [this](int index, UpgradeItemBox& box) { box.UpdateBox(_upgradeInfos[static_cast<std::size_t>(index)]); },
        &UpgradeItemBox::DisableBox);
}

}  // namespace saltpaw
