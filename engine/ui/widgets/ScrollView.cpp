#include "engine/ui/widgets/ScrollView.h"

#include "engine/app/Time.h"
#include "engine/assets/Fields.h"

namespace saltpaw {
namespace {

// Rates of exponential decay, per second.
constexpr float kFriction = 2.5f;
constexpr float kSpring = 14;
constexpr float kOvershootFriction = 30;
constexpr float kVelocitySmoothing = 20;

// In pixels a second.
constexpr float kRestingSpeed = 10;
constexpr float kCatchSpeed = 300;  ///< A finger on content this fast means to stop it, not to press what passes by.

constexpr float kRubberStiffness = 0.55f;

/// How far the content follows a finger that has gone `pull` beyond its end: less and less, and never out of view.
float Rubber(float pull, float viewLength) {
    const float reach = std::abs(pull) * kRubberStiffness;
    return reach > 0 ? std::copysign(reach * viewLength / (reach + viewLength), pull) : 0;
}

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields("content", _content);
    fields("horizontal", _isHorizontal);
    fields.Check(_content, "content", "a scroll view needs one");
}

float ScrollView::NormalizedPosition() {
    const Range limits = Limits();
    if (limits.min == limits.max) return IsVertical() ? 1 : 0;
    return InverseLerp(limits.max, limits.min, Position());
}

void ScrollView::SetNormalizedPosition(float position) {
    const Range limits = Limits();
    StopMovement();
    SetPosition(Lerp(limits.max, limits.min, Clamp01(position)));
}

bool ScrollView::OnGrab(const Pointer&) {
    return !_drag && std::abs(std::exchange(_velocity, 0)) > kCatchSpeed;
}

void ScrollView::OnBeginDrag(const Pointer& pointer) {
    if (!_drag) _drag = Drag{pointer.finger, GetRect().ToLocal(pointer.position)[Axis()], Position()};
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (!_drag || _drag->finger != pointer.finger) return;
    const float wanted = _drag->contentOrigin + (GetRect().ToLocal(pointer.position)[Axis()] - _drag->fingerOrigin);

    // Content that was caught beyond its end stays under the finger, and only resists going farther.
    const Range limits = Limits();
    const float free =
        Range{std::min(limits.min, _drag->contentOrigin), std::max(limits.max, _drag->contentOrigin)}.Clamp(wanted);
    SetPosition(free + Rubber(wanted - free, GetRect().Size()[Axis()]));
}

void ScrollView::OnEndDrag(const Pointer& pointer) {
    if (_drag && _drag->finger == pointer.finger) _drag.reset();
}

void ScrollView::OnDisable() {
    UiElement::OnDisable();
    _drag.reset();
    StopMovement();
    if (_content) SetPosition(Limits().Clamp(Position()));
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (!_content || seconds <= 0) return;
    if (_drag) {
        _velocity = Lerp((Position() - _lastPosition) / seconds, _velocity, std::exp(-kVelocitySmoothing * seconds));
    } else {
        Glide(seconds);
    }
    if (std::exchange(_lastPosition, Position()) != Position()) onScrolled();
}

void ScrollView::SetPosition(float position) {
    IsVertical() ? _content->SetAnchoredY(position) : _content->SetAnchoredX(position);
}

ScrollView::Range ScrollView::Limits() {
    const int axis = Axis();
    const Rect view = GetRect().LocalRect();
    const Rect content = _content->LocalRect();
    const float anchor = _content->AnchorPoint()[axis];
    const float lowEndsMeet = view.Min()[axis] - anchor - content.Min()[axis];
    const float highEndsMeet = view.Max()[axis] - anchor - content.Max()[axis];
    if (highEndsMeet < lowEndsMeet) return {highEndsMeet, lowEndsMeet};
    const float rest = IsVertical() ? highEndsMeet : lowEndsMeet;
    return {rest, rest};
}

void ScrollView::Glide(float seconds) {
    const float position = Position() + _velocity * seconds;
    const float inside = Limits().Clamp(position);
    const float overshoot = (position - inside) * std::exp(-kSpring * seconds);
    if (_velocity == 0 && overshoot == 0) return;

    // Far down a long list a float has no fractions left, and a spring that gains less than one would stall.
    const bool isSpringing = std::abs(overshoot) > 0.5f && inside + overshoot != position;
    SetPosition(isSpringing ? inside + overshoot : inside);
    _velocity *= std::exp(-(overshoot != 0 ? kOvershootFriction : kFriction) * seconds);
    if (std::abs(_velocity) < kRestingSpeed) StopMovement();
}

}  // namespace saltpaw
