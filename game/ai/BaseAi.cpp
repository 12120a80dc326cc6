/*
 * Looks up the body and agent before the base set-up runs, as `Rigid` and `Agent` dereference them
 * unchecked.
 */
#include "game/ai/BaseAi.h"

#include "engine/navigation/NavAgent.h"
#include "engine/physics/Body2D.h"

namespace saltpaw {

void BaseAi::InitializeByFactory(RestoreAction restore) {
    _rigid = GetComponent<Body2D>();
    _agent = GetComponent<NavAgent>();
    RecycleObject::InitializeByFactory(std::move(restore));
}

}  // namespace saltpaw
