#include "game/view/hud/MainButtonHudUI.h"

#include "engine/assets/Fields.h"
#include "framework/ui/SceneObjectExtention.h"
#include "game/player/PlayerManager.h"
#include "game/tycoon/popups/PopupHrManagement.h"
#include "game/tycoon/popups/PopupKitchenManagement.h"
#include "game/view/UIManager.h"

namespace saltpaw {

void MainButtonHudUI::Describe(Fields& fields) {
    fields("kitchenManageButton", kitchenManageButton);
    fields("hrManageButton", hrManageButton);
    fields("escapeButton", escapeButton);
}

void MainButtonHudUI::OnInitialize() {
    kitchenManageButton->onClick += {this, &MainButtonHudUI::OnClickKitchenManageButton};
    hrManageButton->onClick += {this, &MainButtonHudUI::OnClickHrManageButton};
    escapeButton->onClick += {this, &MainButtonHudUI::OnClickEscapeButton};
}

void MainButtonHudUI::SetActivateButtons(bool isTycoon) {
    SafeSetActive(kitchenManageButton, isTycoon);
    SafeSetActive(hrManageButton, isTycoon);
    SafeSetActive(escapeButton, !isTycoon);
}

void MainButtonHudUI::OnClickKitchenManageButton() {
    if (auto* popup = UIManager::Instance()->GetUI<PopupKitchenManagement>(UIParentType::Popup)) popup->Show();
}

void MainButtonHudUI::OnClickHrManageButton() {
    if (auto* popup = UIManager::Instance()->GetUI<PopupHrManagement>(UIParentType::Popup)) popup->Show();
}

void MainButtonHudUI::OnClickEscapeButton() {
    Player().ExitDiving();
}

}  // namespace saltpaw
