#pragma once

#include "engine/scene/SceneObject.h"

namespace saltpaw {

class DrawList;

/// From back to front.
enum class SortingLayer { Backdrop, Background, Ground, Default, Foreground, Effects, Overlay };

/// A component that shows while it is live. The world is painted by layer, then by order, then from the highest y to
/// the lowest, then in the order of the hierarchy; z plays no part. See also `SortingGroup`.
class Drawable : public Component {
public:
    void Describe(Fields& fields) override;

    /// Adds its picture to the list, whose transform is that of its object. It must not change the tree.
    virtual void Draw(DrawList& list) = 0;

    /// True for what is measured in `Screen` pixels and painted over the world, camera or no camera. Such drawables go
    /// by their order alone, then by the hierarchy.
    virtual bool IsOnScreen() const { return false; }

    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;

private:
    friend class DrawOrder;

    virtual bool IsGroup() const { return false; }
};

/// Paints all that is on and below its object in one piece, at the group's own place in the order, so that two cats
/// never mix their limbs. Members go by their order, then by the hierarchy. One that names a layer other than Default
/// or the group's is no member: a shadow can lie on the ground, and a bubble float above all.
class SortingGroup final : public Drawable {
private:
    void Draw(DrawList&) override {}
    bool IsGroup() const override { return true; }
};

}  // namespace saltpaw
