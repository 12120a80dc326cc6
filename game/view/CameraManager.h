#pragma once

#include "framework/core/Singleton.h"

namespace saltpaw {

class Camera;

/// Keeps the camera on the player, and lends it out for showcases. At any shape of screen it sees all that the
/// reference screen would: a taller one sees more above and below, a wider one more beside.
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

private:
    Task<> ShowMovingTask(Vec3 position, float moveDuration, float showDuration, bool useRewind,
                          CancellationToken token);
    Task<> Pan(Vec3 from, Vec3 to, float duration, CancellationToken token);
    void PlaceCamera(Vec3 localPosition);

    Ref<Camera> _mainCam;
    CancellationSource _tokenSource;
};

}  // namespace saltpaw
