/*
 * Borrows an indicator and an arrow from the pools and aims them at a place.
 */
#include "game/tutorial/steps/TargetMarker.h"

#include "game/shell/assets/FactoryManager.h"
#include "game/view/markers/Indicator.h"
#include "game/view/markers/PointerArrowController.h"

namespace saltpaw::Nerimar::Tuto {

void TargetMarker::PointAt(Vec3 position) {
    // Returns what an earlier call took, the arrow included, so two places are not marked at once.
    Unmark();
    _indicator = Pools().Indicator.GetDefaultObject();
    if (_indicator) _indicator->StartDirection(position);
}

void TargetMarker::Mark(Vec3 position) {
    // Must come before the arrow is taken, because it gives back any arrow held.
    PointAt(position);
    _arrow = Pools().PointerArrow.GetDefaultObject();
    if (_arrow) _arrow->ShowArrow(position, ArrowType::BigYellow);
}

void TargetMarker::Unmark() {
    _indicator.Restore();
    _arrow.Restore();
}

}  // namespace saltpaw::Nerimar::Tuto
