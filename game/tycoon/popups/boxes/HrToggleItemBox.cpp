/*
 * Dresses a tab with the icon and name of the staff kind whose id the base class has just stored,
 * before the toggle is switched on. The label may be missing, but the icon is required.
 */
#include "game/tycoon/popups/boxes/HrToggleItemBox.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/data/GetData.h"
#include "game/data/tables/HrDatatable.h"
#include "game/shell/assets/ResourceManager.h"

namespace saltpaw {

void HrToggleItemBox::Describe(Fields& fields) {
    BaseToggleItemBox::Describe(fields);
    fields("icon", icon);
    fields("label", label);
}

void HrToggleItemBox::OnUpdateBox() {
    const HrDatatable& kind = GetData<HrDatatable>::Find(itemId);
    icon->SetSprite(ResourceManager::Instance().Image.GetItem(kind.iconName));
    if (label) label->SetText(kind.nameKey);
}

}  // namespace saltpaw
