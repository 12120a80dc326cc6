/*
 * Shows the swipe hint, waits for a push on the joystick, and hides the hint when the step ends.
 */
#include "game/tutorial/steps/SwipeToMoveMember.h"

#include "framework/ui/SceneObjectExtention.h"
#include "game/tutorial/overlay/TutorialCanvas.h"
#include "game/view/hud/ControllerUI.h"

namespace saltpaw::Nerimar::Data {

Routine SwipeToMoveMember::Execute() {
    constexpr float kLeastPush = 1e-5f;
    TutorialCanvas::Instance()->SwipeToMoveSet("Swipe to move");
    const Ref joystick = TheJoystick();
    co_await WaitWhile([joystick] {
        const Vec2 push = joystick->Direction();
        // Squares are compared to avoid a root: a push of (0.001, 0) gives 1e-6, above 1e-10, and
        // ends the wait.
        return push.x * push.x + push.y * push.y < kLeastPush * kLeastPush;
    });
}

void SwipeToMoveMember::OnEndTutorial() {
    SafeSetActive(TutorialCanvas::Instance()->SwipeToMove(), false);
}

}  // namespace saltpaw::Nerimar::Data
