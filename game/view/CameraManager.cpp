/*
 * Places the main camera relative to its parent as the sum of two parts: `_placedAt`, set by
 * targets and pans, and `_clearance`, eased separately to keep things clear of the HUD. Each
 * placement also fits the view size to the screen. `ShowMovingCamera` pans to a spot and back with
 * the joystick hidden, and `StopMovingCamera` cancels that and returns to rest.
 */
#include "game/view/CameraManager.h"

#include "engine/app/Screen.h"
#include "engine/app/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/player/PlayerManager.h"
#include "game/view/hud/ControllerUI.h"

namespace saltpaw {

namespace {

/// Half the height that a screen of the reference shape sees.
constexpr float kReferenceHalfHeight = 10;
/// How quickly the shift that keeps things clear of the HUD follows its target, per second.
constexpr float kClearanceEase = 6;

void ShowJoystick(Joystick* joystick, bool isShown) {
    if (joystick) joystick->Object().SetActive(isShown);
}

}  // namespace

Camera* CameraManager::MainCam() {
    // Looked up again whenever the cached camera is missing.
    if (!_mainCam) _mainCam = Camera::Main();
    return _mainCam;
}

void CameraManager::SetTarget(Transform* target) {
    if (Camera* camera = MainCam()) camera->GetTransform().SetParent(target);
    PlaceCamera(kRestPosition);
}

void CameraManager::PlaceCamera(Vec3 localPosition) {
    FitView();
    _placedAt = localPosition;
    if (Camera* camera = MainCam())
        camera->GetTransform().SetLocalPosition(ToVec3(Vec2(localPosition) + _clearance, localPosition.z));
}

void CameraManager::DropClearance() {
    // Places the camera again at the same spot, so the shift vanishes at once instead of easing
    // out.
    _clearance = {};
    PlaceCamera(_placedAt);
}

void CameraManager::EaseClearance(Vec2 target) {
    FitView();
    // At 60 frames per second a step covers a tenth of the gap. The limit of 1 keeps a long frame
    // from overshooting: half a second would give 3.
    _clearance += (target - _clearance) * std::min(1.0f, Time::UnscaledDelta() * kClearanceEase);
    // Easing only closes a share of the gap each time, so the last bit is snapped.
    if (Distance(_clearance, target) < 0.01f) _clearance = target;
    if (Camera* camera = MainCam())
        camera->GetTransform().SetLocalPosition(ToVec3(Vec2(_placedAt) + _clearance, _placedAt.z));
}

void CameraManager::FitView() {
    Camera* camera = MainCam();
    if (!camera) return;
    const float referenceAspect = Canvas::kReferenceSize.x / Canvas::kReferenceSize.y;
    // A screen narrower than the reference sees more height to keep the same width: at half the
    // reference aspect the half height is 20. Wider screens stay at 10.
    camera->orthographicSize = kReferenceHalfHeight * std::max(1.0f, referenceAspect / Screen::Current().Aspect());
}

Task<> CameraManager::ShowMovingCamera(Vec3 position, float moveDuration, float showDuration, bool useRewind) {
    return ShowMovingTask(position, moveDuration, showDuration, useRewind, _tokenSource.Restart());
}

void CameraManager::StopMovingCamera() {
    _tokenSource.Cancel();
    PlaceCamera(kRestPosition);
}

Task<> CameraManager::ShowMovingTask(Vec3 position, float moveDuration, float showDuration, bool useRewind,
                                     CancellationToken token) {
    const Ref<Joystick> joystick = TheJoystick();
    if (joystick) joystick->Release();
    ShowJoystick(joystick, false);
    // A cancelled pan does not reach the last line of this task, so the joystick is brought back
    // here.
    token.OnCancel([joystick] { ShowJoystick(joystick, true); });

    // Pans use local positions, so this fits a camera whose parent is the player. The depth stays
    // that of the rest position.
    const Vec3 target = ToVec3(position - Player().GetPositionVec3(), kRestPosition.z);
    // Without `useRewind` the duration is 0 and the view cuts straight to the target; the way back
    // is panned in either case.
    co_await Pan(kRestPosition, target, useRewind ? moveDuration : 0, token);
    co_await Delay(showDuration, token);
    co_await Pan(target, kRestPosition, moveDuration, token);
    ShowJoystick(joystick, true);
}

Task<> CameraManager::Pan(Vec3 from, Vec3 to, float duration, CancellationToken token) {
    for (const double end = Time::Now() + duration; Time::Now() < end;) {
        // The factor is the share of time left, hence `to` comes first. With 0.5 of 2 seconds left
        // it is 0.25, three quarters of the way. A duration of 0 never enters the loop, so nothing
        // is divided by it.
        PlaceCamera(Lerp(to, from, Clamp01(static_cast<float>((end - Time::Now()) / duration))));
        co_await NextFrame(token);
    }
    // The loop stops short of the end, so this sets the exact position.
    PlaceCamera(to);
}

}  // namespace saltpaw
