/*
 * Opens a popup when the cat steps on a pad and closes it when the cat steps off. The staff and
 * kitchen pads generate theirs and keep it in `_ui` for the exit, while the upgrade pad looks up
 * its popup under the main parent on both events.
 */
#include "game/tycoon/structures/pads/PopupPads.h"

#include "game/tycoon/popups/PopupHrManagement.h"
#include "game/tycoon/popups/PopupKitchenManagement.h"
#include "game/tycoon/popups/PopupUpgradeCharacter.h"
#include "game/view/UIManager.h"

namespace saltpaw {

void StructureHrManagerController::OnEnterBeaconPlayer(Collider2D& /*other*/) {
    _ui = UIManager::Instance()->GenerateUI<PopupHrManagement>(UIParentType::Popup);
    if (!_ui) return;
    _ui->SelectFirst();
    _ui->ShowUI();
}

void StructureHrManagerController::OnExitBeaconPlayer(Collider2D& /*other*/) {
    // Empty when the entry got no popup; the exit then does nothing.
    if (_ui) _ui->CloseUI();
}

void StructureKitchenManagerController::OnEnterBeaconPlayer(Collider2D& /*other*/) {
    _ui = UIManager::Instance()->GenerateUI<PopupKitchenManagement>(UIParentType::Popup);
    if (!_ui) return;
    _ui->ShowUI();
    _ui->RefreshUI();
}

void StructureKitchenManagerController::OnExitBeaconPlayer(Collider2D& /*other*/) {
    if (_ui) _ui->CloseUI();
}

void StructureUpgradeCharacterTableController::OnEnterBeaconPlayer(Collider2D& /*other*/) {
    auto* ui = UIManager::Instance()->GetUI<PopupUpgradeCharacter>(UIParentType::Main);
    if (!ui) return;
    ui->RefreshUI();
    ui->ShowUI();
}

void StructureUpgradeCharacterTableController::OnExitBeaconPlayer(Collider2D& /*other*/) {
    UIManager* screens = UIManager::Instance();
    // The manager is tested here too, unlike on entry, so an exit without one is ignored.
    if (auto* ui = screens ? screens->GetUI<PopupUpgradeCharacter>(UIParentType::Main) : nullptr) ui->CloseUI();
}

}  // namespace saltpaw
