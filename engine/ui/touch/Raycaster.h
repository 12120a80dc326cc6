#pragma once

#include "engine/scene/SceneObject.h"

namespace saltpaw {

/// Beside a canvas, ranks it for touches apart from how it is drawn. A canvas without one ranks by its sorting order.
class Raycaster : public Component {
public:
    virtual int SortOrderPriority() const = 0;
};

}  // namespace saltpaw
