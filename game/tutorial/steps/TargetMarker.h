#pragma once

#include "framework/core/pool/RecycleObject.h"

namespace saltpaw {
class Indicator;
class PointerArrowController;
}  // namespace saltpaw

namespace saltpaw::Nerimar::Tuto {

/// Shows the way to a place: an indicator that stays on the cat, and an arrow over the place. What a pool cannot give
/// is left out.
class TargetMarker {
public:
    /// The indicator alone.
    void PointAt(Vec3 position);
    void Mark(Vec3 position);
    void Unmark();

private:
    Lease<Indicator> _indicator;
    Lease<PointerArrowController> _arrow;
};

}  // namespace saltpaw::Nerimar::Tuto
