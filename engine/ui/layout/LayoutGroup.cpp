#include "engine/ui/layout/LayoutGroup.h"

#include "engine/assets/Fields.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/SizeFitter.h"

namespace saltpaw {

void LayoutGroup::Describe(Fields& fields) {
    fields("padding", _padding);
    fields("align", _align);
}

Vec2 LayoutGroup::ContentSize() {
    return Measure(GatherChildren(), UiRect::Of(Object()).Size() - _padding.Total()) + _padding.Total();
}

void LayoutGroup::Child::Place(Rect area) const {
    // A length that the child fits to its own content stays its own, or the two would undo each other for ever.
    if (const auto* fitter = rect->GetComponent<SizeFitter>()) {
        if (fitter->Fits(0)) area.width = rect->Size().x;
        if (fitter->Fits(1)) area = {area.x, area.Max().y - rect->Size().y, area.width, rect->Size().y};
    }
    rect->Place(area);
}

Rect LayoutGroup::Align(Vec2 size, const Rect& room) const {
    const Vec2 min = room.Min() + (room.Size() - size) * AnchorArea(_align).Center();
    return {min.x, min.y, size.x, size.y};
}

void LayoutGroup::Arrange(UiRect& rect) {
    Place(GatherChildren(), _padding.Shrink(rect.LocalRect()));
}

const std::vector<LayoutGroup::Child>& LayoutGroup::GatherChildren() {
    _children.clear();
    for (const Transform* transform : GetTransform().Children()) {
        const SceneObject& object = transform->Object();
        UiRect* rect = object.IsActive() ? object.GetComponent<UiRect>() : nullptr;
        if (!rect) continue;

        // What a child's anchors span is no size of its own: it would grow with the group that it makes grow.
        Child child{.rect = rect, .size = glm::max(rect->OwnSize(), 0.0f)};
        if (const auto* element = object.GetComponent<LayoutElement>(); element && element->IsEnabled()) {
            if (element->IsIgnored()) continue;
            child.preferredSize = element->PreferredSize();
            child.flexible = element->Flexible();
        }
        for (const int axis : {0, 1}) {
            if (child.preferredSize[axis] > 0) child.size[axis] = child.preferredSize[axis];
        }
        _children.push_back(child);
    }
    return _children;
}

}  // namespace saltpaw
