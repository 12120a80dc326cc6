#include "framework/behaviours/motion/RotateAxis.h"

#include "engine/app/Time.h"
#include "engine/assets/Fields.h"

namespace saltpaw {

void RotateAxis::Describe(Fields& fields) {
    fields("speed", speed);
    fields("AxisX", AxisX);
    fields("AxisY", AxisY);
    fields("AxisZ", AxisZ);
}

void RotateAxis::OnUpdate() {
    // Angles that are read back from a rotation fold over at a quarter turn about x, where the spin would then stick.
    if (GetTransform().LocalRotation() != _written) eulerAngles = EulerAngles(GetTransform().LocalRotation());
    eulerAngles = glm::mod(eulerAngles + Vec3(AxisX, AxisY, AxisZ) * speed * Time::UnscaledDelta(), 360.0f);
    _written = Euler(eulerAngles);
    GetTransform().SetLocalRotation(_written);
}

}  // namespace saltpaw
