#pragma once

#include "framework/core/Singleton.h"

namespace saltpaw {

class Camera;

/// Keeps the camera on the player, a little aside when something must stay clear of the HUD, and lends it out for
/// showcases. At any shape of screen it sees all that the reference screen would: a taller one sees more above and
/// below, a wider one more beside.
class CameraManager : public Singleton<CameraManager> {
public:
    Camera* MainCam();

    /// The camera becomes the target's child.
    void SetTarget(Transform* target);
    /// Sizes the view for the screen's shape; placing the camera does it too.
    void FitView();

    /// Shows `position` for a while and pans back, with the joystick hidden meanwhile. With `useRewind` it pans there
    /// too; otherwise it jumps. A new showcase cancels the task of the one before.
    Task<> ShowMovingCamera(Vec3 position, float moveDuration, float showDuration, bool useRewind);
    void StopMovingCamera();

    /// How far the view is shifted, on top of where it is placed, to keep something clear of the HUD.
    Vec2 Clearance() const { return _clearance; }
    /// Eases that shift toward `target`: called every frame, it gets there within a few tenths of a second. It sizes
    /// the view for the screen's shape too.
    void EaseClearance(Vec2 target);
    /// Brings the view back to where it is placed at once.
    void DropClearance();

private:
    Task<> ShowMovingTask(Vec3 position, float moveDuration, float showDuration, bool useRewind,
                          CancellationToken token);
    Task<> Pan(Vec3 from, Vec3 to, float duration, CancellationToken token);
    void PlaceCamera(Vec3 localPosition);

    static constexpr Vec3 kRestPosition{0, 0, -10};

    Ref<Camera> _mainCam;
    CancellationSource _tokenSource;
    Vec3 _placedAt = kRestPosition;
    Vec2 _clearance{};
};

}  // namespace saltpaw
