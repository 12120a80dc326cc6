/*
 * Switches `_target` on at pointer down and off at pointer up; with no target set, `SafeSetActive`
 * makes both do nothing.
 */
#include "framework/ui/buttons/ButtonHoldHandler.h"

#include "engine/assets/Fields.h"
#include "framework/ui/SceneObjectExtention.h"

namespace saltpaw::KestrovFramework::UI {

void ButtonHoldHandler::Describe(Fields& fields) {
    fields("_target", _target);
}

void ButtonHoldHandler::OnPointerDown(const Pointer&) {
    SafeSetActive(_target, true);
}

void ButtonHoldHandler::OnPointerUp(const Pointer&) {
    SafeSetActive(_target, false);
}

}  // namespace saltpaw::KestrovFramework::UI
