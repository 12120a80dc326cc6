#include "game/tycoon/popups/boxes/HrToggleItemBox.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "framework/data/GetData.h"
#include "game/data/tables/HrDatatable.h"
#include "game/shell/assets/ResourceManager.h"

namespace saltpaw {

void HrToggleItemBox::Describe(Fields& fields) {
    BaseToggleItemBox::Describe(fields);
    fields("icon", icon);
}

void HrToggleItemBox::OnUpdateBox() {
    icon->SetSprite(ResourceManager::Instance().Image.GetItem(GetData<HrDatatable>::Find(itemId).iconName));
}

}  // namespace saltpaw
