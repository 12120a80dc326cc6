#pragma once

#include "engine/ui/layout/LayoutController.h"

namespace saltpaw {

/// Sizes its rectangle to the layout group on its object, or else to the text there.
///
///     SizeFitter: {height: true}
class SizeFitter final : public LayoutController {
public:
    void Describe(Fields& fields) override;

    bool Fits(int axis) const { return IsEnabled() && (axis == 0 ? _width : _height); }

private:
    void Arrange(UiRect& rect) override;

    bool _width = false;
    bool _height = false;
};

}  // namespace saltpaw
