/*
 * Finds the joystick through the UI manager's main layer; with no manager or no screen the result
 * is null, so callers must check it.
 */
#include "game/view/hud/ControllerUI.h"

#include "engine/assets/Fields.h"
#include "game/view/UIManager.h"

namespace saltpaw {

void ControllerUI::Describe(Fields& fields) {
    fields("joystick", joystick);
}

Joystick* TheJoystick() {
    UIManager* screens = UIManager::Instance();
    const ControllerUI* controller = screens ? screens->GetUI<ControllerUI>(UIParentType::Main) : nullptr;
    return controller ? controller->joystick.Get() : nullptr;
}

}  // namespace saltpaw
