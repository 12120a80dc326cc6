/*
 * Adds a click sound, a punch and the hold repeat to `Button`, calling the base version first in
 * each override that extends it.
 */
#include "framework/ui/buttons/PimButton.h"

#include "engine/assets/Fields.h"
#include "framework/services/sound/SoundManager.h"

namespace saltpaw {

void PimButton::Describe(Fields& fields) {
    Button::Describe(fields);
    fields("useClickSound", useClickSound);
    fields("animationSystem", animationSystem);
}

void PimButton::PlaySound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
}

void PimButton::OnCreate() {
    Button::OnCreate();
    animationSystem.Initialize(&GetTransform());
}

void PimButton::OnStart() {
    // Read once at start, so changing the flag later has no effect on the sound.
    if (useClickSound) onClick += {this, &PimButton::PlaySound};
}

void PimButton::OnDisable() {
    Button::OnDisable();
    onDownHolding.End();  // A button that is hidden under the finger never hears it lift.
}

}  // namespace saltpaw
