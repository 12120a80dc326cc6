#pragma once

#include "engine/assets/Fields.h"
#include "engine/ui/touch/Raycaster.h"

namespace saltpaw {

/// Gives the canvas beside it a rank for touches: where canvases overlap, the highest gets the finger.
///
///     SortOrderRaycaster: {sortOrder: 5}
class SortOrderRaycaster final : public Raycaster {
public:
    void Describe(Fields& fields) override { fields("sortOrder", sortOrder); }

    int SortOrderPriority() const override { return sortOrder; }

private:
    int sortOrder = 0;
};

}  // namespace saltpaw
