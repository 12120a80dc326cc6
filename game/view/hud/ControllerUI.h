#pragma once

#include "engine/ui/widgets/Joystick.h"
#include "framework/ui/BaseUI.h"

namespace saltpaw {

/// The screen that holds the joystick.
class ControllerUI final : public BaseUI {
public:
    void Describe(Fields& fields) override;

    Ref<Joystick> joystick;
};

/// The game's joystick, whose screen is made on first use; null if it cannot be.
Joystick* TheJoystick();

}  // namespace saltpaw
