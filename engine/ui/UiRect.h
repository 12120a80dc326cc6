#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/SceneObject.h"

namespace saltpaw {

class DataNode;

/// A place in a rectangle. The `Stretch` ones span a whole side, a middle line, or all of it.
enum class Anchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    Stretch,
    StretchTop,
    StretchMiddle,
    StretchBottom,
    StretchLeft,
    StretchCenter,
    StretchRight,
};

/// What an anchor covers of the unit square, from the lower left.
Rect AnchorArea(Anchor anchor);

/// Space inside the edges of a rectangle. Written as [left, top, right, bottom], or as one number for all four.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static Insets FromData(const DataNode& node);

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& area) const;
};

/// The rectangle of an interface object, in pixels with y up, tied to its parent's rectangle by anchors.
///
///     UiRect: {size: [220, 112]}                                       # centred
///     UiRect: {anchor: TopLeft, position: [24, -24], size: [300, 80]}  # `anchor` puts the pivot there too
///     UiRect: {anchor: Stretch, margins: 28}                           # margins act on the stretched axes
///     UiRect: {anchor: StretchTop, size: [0, 120], position: [0, -40], margins: [18, 0, 18, 0]}
///     UiRect: {anchorMin: [0, 0], anchorMax: [0.5, 1], pivot: [0, 0.5]}
///
/// `position`, here or on the object, is the pivot's offset from the anchor; `size` adds to what the anchors span.
/// The pivot is the transform's origin, so whatever moves, turns or scales the transform works on a rectangle too.
/// A parent without a rectangle counts as a point.
class UiRect final : public Component {
public:
    /// The object's rectangle. One that has none gets one that fills its parent.
    static UiRect& Of(SceneObject& object);

    void Describe(Fields& fields) override;

    /// Around the pivot, in the transform's own space.
    const Rect& LocalRect();
    Vec2 Size() { return LocalRect().Size(); }
    /// What it adds to the span of its anchors.
    Vec2 OwnSize() const { return _extraSize; }
    /// Sets the size itself, whatever the anchors span.
    void SetSize(Vec2 size);
    /// Axis 0 is x and 1 is y.
    void SetLength(int axis, float length);

    /// Where the anchors put the pivot, in the parent's space.
    Vec2 AnchorPoint();
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    /// These two keep the anchored position and what the size adds to the anchors' span.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);

    /// Makes it cover its parent from now on.
    void StretchOverParent();
    /// Anchors it to the parent's top left corner, and lays it over that area of the parent's space.
    void Place(const Rect& area);

    /// Whether it was given neither a size nor anchors that span anything.
    bool IsSizeless() const { return _anchorMin == _anchorMax && _extraSize == Vec2(0); }

    /// Under a screen canvas, world space is the screen's pixels.
    Vec2 WorldCenter() { return GetTransform().LocalToWorld().Point(LocalRect().Center()); }
    Vec2 ToLocal(Vec2 world) const { return GetTransform().InverseTransformPoint(ToVec3(world)); }
    bool Contains(Vec2 world);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnReparent() override;

    void ReadShortForms(Fields& fields);
    Rect ParentRect() const;
    void Resolve();
    void MoveTo(Vec2 local);
    void InvalidateParentLayout();

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _extraSize;
    Vec2 _anchorPoint;  ///< In the parent's space; the transform's position is this plus the anchored position.
    Vec2 _placedAt;     ///< Where this class last put the transform.
    Rect _rect;
    Ref<Transform> _parent;
    bool _isResolved = false;
};

}  // namespace saltpaw
