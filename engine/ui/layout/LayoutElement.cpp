/*
 * Describes what an object asks of its layout, and wakes the controllers on the parent when the
 * element comes, goes or gets another preferred size.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/assets/Fields.h"
#include "engine/ui/layout/LayoutController.h"

namespace saltpaw {

void LayoutElement::Describe(Fields& fields) {
    fields("preferredSize", _preferredSize);
    fields("flexible", _flexible);
    fields("ignore", _isIgnored);
    fields.Check(_flexible >= 0, "flexible", "must not be negative");
}

void LayoutElement::SetPreferredSize(Vec2 size) {
    if (std::exchange(_preferredSize, size) != size) InvalidateGroup();
}

void LayoutElement::OnEnable() {
    UiRect::Of(Object());
    InvalidateGroup();
}

void LayoutElement::InvalidateGroup() const {
    // The group sits on the parent, so a root object wakes nobody.
    if (const Transform* parent = GetTransform().Parent()) LayoutController::Invalidate(parent->Object());
}

}  // namespace saltpaw
