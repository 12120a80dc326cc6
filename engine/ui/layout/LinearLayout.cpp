/*
 * Lays children end to end along `_axis`, sharing out among the flexible ones what Measure leaves
 * of the room.
 */
#include "engine/ui/layout/LinearLayout.h"

#include "engine/assets/Fields.h"

namespace saltpaw {

void LinearLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("spacing", _spacing);
    fields("stretch", _stretch);
}

float LinearLayout::LengthOf(const Child& child) const {
    // A flexible child that prefers no length starts from 0, not from its own.
    return (child.flexible > 0 ? child.preferredSize : child.size)[_axis];
}

Vec2 LinearLayout::Measure(const std::vector<Child>& children, Vec2) const {
    Vec2 total;
    for (const Child& child : children) {
        total[_axis] += LengthOf(child) + (&child == &children.front() ? 0 : _spacing);
        total[1 - _axis] = std::max(total[1 - _axis], child.size[1 - _axis]);
    }
    return total;
}

void LinearLayout::Place(const std::vector<Child>& children, const Rect& room) const {
    float flexible = 0;
    for (const Child& child : children) flexible += child.flexible;
    const Vec2 content = Measure(children, room.Size());
    // Negative when the content is too long: room 300, content 360 and flexible 1 and 2 give -20,
    // so they lose 20 and 40.
    const float share = flexible > 0 ? (room.Size() - content)[_axis] / flexible : 0;
    const Rect block = flexible > 0 ? room : Align(content, room);

    float along = 0;
    for (const Child& child : children) {
        Vec2 size = _stretch ? room.Size() : child.size;
        size[_axis] = std::max(LengthOf(child) + share * child.flexible, 0.0f);
        Rect area = Align(size, room);
        if (_axis == 0) {
            area.x = block.x + along;
        } else {
            // Y grows upwards: with the top at 500, 118 used and a height of 100, y is 282.
            area.y = block.Max().y - along - size.y;
        }
        child.Place(area);
        along += size[_axis] + _spacing;
    }
}

}  // namespace saltpaw
