/*
 * Holds up the group for `waitTime` seconds by awaiting a delay; nothing needs cleaning up.
 */
#include "game/tutorial/steps/WaitSecondsMember.h"

#include "engine/assets/Fields.h"

namespace saltpaw::Nerimar::Tuto {

void WaitSecondsMember::Describe(Fields& fields) {
    fields("waitTime", waitTime);
}

Routine WaitSecondsMember::Execute() {
    co_await Delay(waitTime);
}

}  // namespace saltpaw::Nerimar::Tuto
