/*
 * Sets the lengths it fits from the layout group beside it, or else from the text; with neither,
 * the rectangle keeps its size.
 */
#include "engine/ui/layout/SizeFitter.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace saltpaw {

void SizeFitter::Describe(Fields& fields) {
    fields("width", _width);
    fields("height", _height);
}

void SizeFitter::Arrange(UiRect& rect) {
    Vec2 size = rect.Size();
    if (auto* group = GetComponent<LayoutGroup>()) {
        size = group->ContentSize();
    } else if (auto* text = GetComponent<Text>()) {
        // A fitted width must not depend on the current one, so 0 goes in its place.
        size = glm::ceil(text->Measure(_width ? 0 : size.x));
    }
    for (const int axis : {0, 1}) {
        if (Fits(axis)) rect.SetLength(axis, size[axis]);
    }
}

}  // namespace saltpaw
