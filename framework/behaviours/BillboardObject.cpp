/*
 * Copies the camera's rotation in `OnLateUpdate`. A camera once found is kept, and without one the
 * object is left as it is.
 */
#include "framework/behaviours/BillboardObject.h"

#include "engine/render/Camera.h"

namespace saltpaw {

void BillboardObject::OnEnable() {
    if (!_camera && Camera::Main()) _camera = Camera::Main()->GetTransform();
}

void BillboardObject::OnLateUpdate() {
    if (_camera) GetTransform().SetRotation(_camera->Rotation());
}

}  // namespace saltpaw
