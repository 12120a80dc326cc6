/*
 * Plays a position shake on the target set by Describe or Initialize, and ignores further calls
 * until the cooldown is over.
 */
#include "framework/core/ShakeSystem.h"

#include "engine/app/Time.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Transform.h"

namespace saltpaw {

void ShakeSystem::Describe(Fields& fields) {
    fields("target", _target);
    fields("coolDown", coolDown);
    fields("shakeInfo", shakeInfo);
}

void ShakeSystem::Initialize(Transform& target) {
    _target = target;
}

void ShakeSystem::Shake() {
    if (!_target || _coolDownEndTime > Time::Now()) return;
    // The cooldown counts from the start of a shake, not its end.
    _coolDownEndTime = Time::Now() + coolDown;
    _handle.Complete();
    _handle = shakeInfo.Play(*_target);
}

}  // namespace saltpaw
