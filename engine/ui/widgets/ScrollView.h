#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/touch/PointerHandler.h"

namespace saltpaw {

/// A window onto a larger child, which a finger drags along one axis. The content glides on when it is let go, and
/// springs back from beyond its ends. It runs on unscaled time.
///
///     components:
///       ScrollView: {content: Rows}  # or with `horizontal: true`
///     children:
///       - name: Rows
///         components:
///           UiRect: {anchor: StretchTop}
///           VerticalLayout: {spacing: 18, stretch: true}
///           SizeFitter: {height: true}
class ScrollView final : public UiElement, public DragHandler {
public:
    void Describe(Fields& fields) override;

    UiRect* Content() const { return _content; }
    bool IsVertical() const { return !_isHorizontal; }

    /// From 0, with the content's bottom or left end in view, to 1 at its other end. Content that fits rests at the
    /// top or left.
    float NormalizedPosition();
    void SetNormalizedPosition(float position);

    /// In pixels a second, along its axis.
    float Velocity() const { return _velocity; }
    void StopMovement() { _velocity = 0; }

    bool ClipsChildren() const override { return true; }
    TouchRole GetTouchRole() const override { return TouchRole::Catches; }

    bool OnGrab(const Pointer& pointer) override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;

    /// Raised late in a frame in which the content has moved, whatever moved it.
    Event<> onScrolled;

private:
    /// The anchored positions of the content that leave no gap in the view.
    struct Range {
        float min, max;
        float Clamp(float position) const { return std::clamp(position, min, max); }
    };

    struct Drag {
        int finger;
        float fingerOrigin, contentOrigin;
    };

    void OnDisable() override;
    void OnLateUpdate() override;

    int Axis() const { return _isHorizontal ? 0 : 1; }
    float Position() const { return _content->AnchoredPosition()[Axis()]; }
    void SetPosition(float position);
    Range Limits();
    void Glide(float seconds);

    Ref<UiRect> _content;
    bool _isHorizontal = false;
    std::optional<Drag> _drag;
    float _velocity = 0;
    float _lastPosition = 0;
};

}  // namespace saltpaw
