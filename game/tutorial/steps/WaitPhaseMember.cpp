/*
 * Ends the step once the current phase is `targetPhase`, which may be at once. A phase that came
 * and went earlier does not count.
 */
#include "game/tutorial/steps/WaitPhaseMember.h"

#include "engine/assets/Fields.h"
#include "game/tutorial/TutorialHelper.h"

namespace saltpaw::Nerimar::Tuto {

void WaitPhaseMember::Describe(Fields& fields) {
    fields("targetPhase", targetPhase);
}

Routine WaitPhaseMember::Execute() {
    co_await WaitUntil([this] { return TutorialHelper::IsPhase(targetPhase); });
}

}  // namespace saltpaw::Nerimar::Tuto
