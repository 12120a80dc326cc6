/*
 * Captures the scale once, at creation, so that each enabling regrows the object to the same size.
 */
#include "engine/animation/PopIn.h"

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"

namespace saltpaw {

void PopIn::Describe(Fields& fields) {
    fields("duration", duration);
}

void PopIn::OnCreate() {
    _restScale = GetTransform().LocalScale();
}

void PopIn::OnEnable() {
    // Depth keeps its rest value; width and height start at zero.
    GetTransform().SetLocalScale({0, 0, _restScale.z});
    _growing = Tween::Scale(GetTransform(), _restScale, duration).SetEase(Ease::OutBack);
}

void PopIn::OnDisable() {
    _growing.Complete();
}

}  // namespace saltpaw
