#pragma once

#include "engine/ui/UiElement.h"

namespace saltpaw {

/// Cuts what is below its object to the upright box around its rectangle.
///
///     RectMask: {}
class RectMask final : public UiElement {
public:
    bool ClipsChildren() const override { return true; }
};

}  // namespace saltpaw
