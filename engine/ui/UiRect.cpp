/*
 * Turns anchors, pivot and extra size into a local rectangle and a transform position. Resolve
 * does the work: it reads the parent's rectangle, moves the transform by as much as the anchor
 * point has moved, and passes a changed rectangle on to live children and to the layouts. Setters
 * change their fields first and then resolve, or only move the transform. A rectangle that is not
 * live gets no such calls from its parent, so its getters resolve it on demand, which climbs
 * through parents that are not live either.
 */
#include "engine/ui/UiRect.h"

#include "engine/assets/Fields.h"
#include "engine/ui/layout/LayoutController.h"

namespace saltpaw {

// Points have no width or height, and lines lack one of them. StretchTop starts at (0, 1) with
// size (1, 0), so it runs from (0, 1) to (1, 1) and its centre, used as the pivot, is (0.5, 1).
Rect AnchorArea(Anchor anchor) {
    switch (anchor) {
        case Anchor::TopLeft: return {0, 1};
        case Anchor::Top: return {0.5f, 1};
        case Anchor::TopRight: return {1, 1};
        case Anchor::Left: return {0, 0.5f};
        case Anchor::Center: return {0.5f, 0.5f};
        case Anchor::Right: return {1, 0.5f};
        case Anchor::BottomLeft: return {0, 0};
        case Anchor::Bottom: return {0.5f, 0};
        case Anchor::BottomRight: return {1, 0};
        case Anchor::Stretch: return {0, 0, 1, 1};
        case Anchor::StretchTop: return {0, 1, 1, 0};
        case Anchor::StretchMiddle: return {0, 0.5f, 1, 0};
        case Anchor::StretchBottom: return {0, 0, 1, 0};
        case Anchor::StretchLeft: return {0, 0, 0, 1};
        case Anchor::StretchCenter: return {0.5f, 0, 0, 1};
        case Anchor::StretchRight: return {1, 0, 0, 1};
    }
    return {};
}

Insets Insets::FromData(const DataNode& node) {
    Vec4 sides;
    Fields::Read(node, sides);
    return {sides.x, sides.y, sides.z, sides.w};
}

Rect Insets::Shrink(const Rect& area) const {
    return Rect::FromCorners(area.Min() + Vec2(left, bottom), area.Max() - Vec2(right, top));
}

UiRect& UiRect::Of(SceneObject& object) {
    if (UiRect* own = object.GetComponent<UiRect>()) return *own;
    UiRect& added = object.AddComponent<UiRect>();
    added.SetAnchors({0, 0}, {1, 1});
    return added;
}

void UiRect::Describe(Fields& fields) {
    // Read before the separate fields, so that a written anchorMin, anchorMax or pivot overrides
    // what the short form has set.
    if (const DataNode* written = fields.Take("anchor")) {
        Anchor anchor{};
        Fields::Read(*written, anchor);
        const Rect area = AnchorArea(anchor);
        _anchorMin = area.Min();
        _anchorMax = area.Max();
        _pivot = area.Center();
    }
    fields("anchorMin", _anchorMin);
    fields("anchorMax", _anchorMax);
    fields("pivot", _pivot);
    fields("size", _extraSize);
    if (fields.IsLoading()) {
        ReadShortForms(fields);
    } else {
        fields("anchorPoint", _anchorPoint);  // A copy's transform has it added in already.
    }
}

void UiRect::ReadShortForms(Fields& fields) {
    Vec3 position = GetTransform().LocalPosition();
    fields("position", position);
    if (const DataNode* written = fields.Take("margins")) {
        if (_anchorMin == _anchorMax) written->Fail("margins need an anchor that stretches");
        const Insets margins = Insets::FromData(*written);
        const Vec2 low{margins.left, margins.bottom};
        for (const int axis : {0, 1}) {
            // An axis that does not stretch keeps its written size and position.
            if (_anchorMin[axis] == _anchorMax[axis]) continue;
            // With left 10, right 30 and pivot 0.5, the extra size is -40 and the position 10 - 20
            // = -10. In a parent 100 wide that gives a width of 60 with the pivot at 40, so it
            // spans 10 to 70.
            _extraSize[axis] = -margins.Total()[axis];
            position[axis] = low[axis] + _extraSize[axis] * _pivot[axis];
        }
    }
    // This is still the offset from the anchor; the first Resolve adds the anchor point to it.
    GetTransform().SetLocalPosition(position);
}

const Rect& UiRect::LocalRect() {
    // A live rectangle hears of every change above it. One that is switched off has to look.
    if (!IsLive()) Resolve();
    return _rect;
}

void UiRect::SetSize(Vec2 size) {
    SetLength(0, size.x);
    SetLength(1, size.y);
}

void UiRect::SetLength(int axis, float length) {
    if (Size()[axis] == length) return;
    // Takes off what the anchors span already: for a length of 250 in a parent 400 wide, with
    // anchors from 0 to 0.5, the extra size is 50.
    _extraSize[axis] = length - ParentRect().Size()[axis] * (_anchorMax - _anchorMin)[axis];
    Resolve();
}

Vec2 UiRect::AnchorPoint() {
    if (!IsLive()) Resolve();
    return _anchorPoint;
}

Vec2 UiRect::AnchoredPosition() {
    const Vec2 anchorPoint = AnchorPoint();
    return Vec2(GetTransform().LocalPosition()) - anchorPoint;
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    MoveTo(AnchorPoint() + position);
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Resolve();
}

void UiRect::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Resolve();
}

void UiRect::StretchOverParent() {
    // Set before SetAnchors, which resolves with it. The move afterwards uses the new anchor point
    // and so makes the anchored position zero.
    _extraSize = {0, 0};
    SetAnchors({0, 0}, {1, 1});
    MoveTo(_anchorPoint);
}

void UiRect::Place(const Rect& area) {
    _extraSize = area.Size();
    SetAnchors({0, 1}, {0, 1});
    // The transform sits at the pivot, not at the corner: an area from (10, 20) of size (100, 40)
    // with a centred pivot puts it at (60, 40).
    MoveTo(area.Min() + area.Size() * _pivot);
}

bool UiRect::Contains(Vec2 world) {
    const Vec3 scale = GetTransform().WorldScale();
    // A scale of zero cannot be inverted, so a rectangle flattened that way contains nothing.
    return scale.x != 0 && scale.y != 0 && LocalRect().Contains(ToLocal(world));
}

void UiRect::OnEnable() {
    Resolve();
    InvalidateParentLayout();
}

void UiRect::OnDisable() {
    InvalidateParentLayout();
}

void UiRect::OnReparent() {
    // Here the remembered parent is still the old one. OnEnable resolves, which replaces it, and
    // then invalidates the new parent's layout.
    InvalidateParentLayout();
    OnEnable();
}

Rect UiRect::ParentRect() const {
    const Transform* parent = GetTransform().Parent();
    UiRect* outer = parent ? parent->Object().GetComponent<UiRect>() : nullptr;
    return outer ? outer->LocalRect() : Rect{};
}

void UiRect::Resolve() {
    const Rect outer = ParentRect();
    // The pivot picks a point between the anchors: in a parent from -200 to 200, anchors 0 and 0.5
    // with pivot 0.5 mix to 0.25, which lies at -100.
    const Vec2 anchorPoint = outer.Min() + outer.Size() * glm::mix(_anchorMin, _anchorMax, _pivot);
    const Vec2 position = GetTransform().LocalPosition();

    // Under a new parent the anchored position holds, unless the move has put the transform somewhere of its own.
    const bool hasNewParent = std::exchange(_parent, GetTransform().Parent()) != GetTransform().Parent();
    // The first time, the position is the written offset and has to be shifted, so it does not
    // count as placed by a move.
    const bool isPlacedByMove = std::exchange(_isResolved, true) && hasNewParent && position != _placedAt;
    // If the anchor point goes from 100 to 150, a transform at 130 goes to 180 and stays 30 away
    // from it.
    MoveTo(isPlacedByMove ? position : position + (anchorPoint - _anchorPoint));
    _anchorPoint = anchorPoint;

    const Vec2 size = outer.Size() * (_anchorMax - _anchorMin) + _extraSize;
    const Rect rect{-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
    // Children depend on this rectangle alone, so an unchanged one ends the walk down. The new one
    // is stored before they resolve, because they read it.
    if (std::exchange(_rect, rect) == rect) return;

    LayoutController::Invalidate(Object());
    InvalidateParentLayout();
    for (const Transform* child : GetTransform().Children()) {
        UiRect* inner = child->Object().GetComponent<UiRect>();
        if (inner && inner->IsLive()) inner->Resolve();
    }
}

void UiRect::MoveTo(Vec2 local) {
    // Remembered so that Resolve can tell whether something else has moved the transform since.
    _placedAt = local;
    GetTransform().SetLocalPosition(ToVec3(local, GetTransform().LocalPosition().z));
}

void UiRect::InvalidateParentLayout() {
    if (_parent) LayoutController::Invalidate(_parent->Object());
}

}  // namespace saltpaw
