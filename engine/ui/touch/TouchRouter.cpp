/*
 * Follows each finger with a Contact from its Down to its end. Begin offers the touch to the
 * nearest live drag handler, and otherwise presses the nearest object with a pointer handler. Move
 * passes movement on, or turns the press into a drag once the finger has strayed far enough. A
 * contact that drags presses nothing, so End closes either the drag or the press.
 */
#include "engine/ui/touch/TouchRouter.h"

#include "engine/app/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace saltpaw {
namespace {

template <class Interface>
Interface* IfLive(Component* component) {
    return component && component->IsLive() ? dynamic_cast<Interface*>(component) : nullptr;
}

/// The first live component with that interface, on the object or above it.
template <class Interface>
Component* FindUpwards(const SceneObject* object) {
    for (const Transform* at = object ? &object->GetTransform() : nullptr; at; at = at->Parent()) {
        for (const auto& component : at->Object().Components()) {
            if (IfLive<Interface>(component.get())) return component.get();
        }
    }
    return nullptr;
}

// Begin and End both look upwards through this, so a finger that slides from a button's label to
// its icon still clicks the button.
SceneObject* PressTarget(const SceneObject* caught) {
    const Component* handler = FindUpwards<PointerHandler>(caught);
    return handler ? &handler->Object() : nullptr;
}

void Tell(const SceneObject* object, void (PointerHandler::*message)(const Pointer&), const Pointer& pointer) {
    // By index, as a handler may add components.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        // Checked anew at each step, as an earlier handler may have disabled a later one.
        if (auto* handler = IfLive<PointerHandler>(object->Components()[i].get())) {
            Log::Guarded([&] { (handler->*message)(pointer); });
        }
    }
}

bool KeepsDrag(const SceneObject* object) {
    return object && std::ranges::any_of(object->Components(), [](const auto& component) {
               const auto* handler = IfLive<PointerHandler>(component.get());
               return handler && handler->KeepsDrag();
           });
}

}  // namespace

void TouchRouter::Route(const Touch& touch) {
    const auto known = std::ranges::find(_contacts, touch.finger, [](const Contact& c) { return c.pointer.finger; });
    if (known != _contacts.end()) {
        if (touch.phase == TouchPhase::Moved) return Move(*known, touch.position);
        // The last stretch counts as a move, so it can still start a drag, and the handlers know
        // the final position before they hear of the end.
        if (touch.phase == TouchPhase::Up && touch.position != known->screenPosition) Move(*known, touch.position);

        // A second `Down` means that the end of the first touch was lost.
        const Contact ended = std::exchange(*known, {});
        // Erased before End calls any handler, so IsPressing no longer counts this finger during
        // OnPointerUp and OnPointerClick.
        _contacts.erase(known);
        End(ended, touch.phase == TouchPhase::Up);
    }
    // Reached by a new finger, or by one whose old contact has just been ended. A Moved or Up of
    // an unknown finger does nothing.
    if (touch.phase == TouchPhase::Down) Begin(touch);
}

bool TouchRouter::IsPressing(const SceneObject& object) const {
    return std::ranges::any_of(_contacts, [&](const Contact& contact) { return contact.pressed == &object; });
}

void TouchRouter::Begin(const Touch& touch) {
    const SceneObject* caught = UiSystem::Current().Raycast(touch.position);
    if (!caught) return;

    Canvas* canvas = caught->GetComponentInParent<Canvas>();
    const Vec2 position = canvas->ScreenToWorld(touch.position);
    Contact& contact = _contacts.emplace_back(Contact{.pointer = {touch.finger, position},
                                                      .screenOrigin = touch.position,
                                                      .screenPosition = touch.position,
                                                      .canvas = canvas,
                                                      .dragged = FindUpwards<DragHandler>(caught)});
    auto* dragHandler = IfLive<DragHandler>(contact.dragged);
    // Nothing is pressed yet, so the drag begins without an OnPointerUp.
    if (dragHandler && dragHandler->OnGrab(contact.pointer)) return BeginDrag(contact);

    contact.pressed = PressTarget(caught);
    Tell(contact.pressed, &PointerHandler::OnPointerDown, contact.pointer);
}

void TouchRouter::Move(Contact& contact, Vec2 point) {
    if (!contact.canvas) return;
    contact.screenPosition = point;
    contact.pointer.position = contact.canvas->ScreenToWorld(point);

    auto* dragHandler = IfLive<DragHandler>(contact.dragged);
    if (dragHandler && contact.isDragging) return dragHandler->OnDrag(contact.pointer);

    // Measured from where the finger came down, so slow movement adds up. At a screen scale of 1.5
    // it must be more than 30 screen pixels away.
    const bool hasStrayed = Distance(point, contact.screenOrigin) > kDragThreshold * Canvas::ScreenScale();
    if (dragHandler && hasStrayed && !KeepsDrag(contact.pressed)) return BeginDrag(contact);
    Tell(contact.pressed, &PointerHandler::OnPointerMove, contact.pointer);
}

void TouchRouter::BeginDrag(Contact& contact) {
    contact.isDragging = true;
    // Emptied before the handlers hear of it, so the object no longer counts as pressed and End
    // cannot click it.
    Tell(std::exchange(contact.pressed, nullptr), &PointerHandler::OnPointerUp, contact.pointer);
    // Looked up again, as an OnPointerUp may have disabled the drag handler.
    if (auto* handler = IfLive<DragHandler>(contact.dragged)) handler->OnBeginDrag(contact.pointer);
}

void TouchRouter::End(const Contact& contact, bool mayClick) {
    auto* dragHandler = IfLive<DragHandler>(contact.dragged);
    if (dragHandler && contact.isDragging) dragHandler->OnEndDrag(contact.pointer);
    if (!contact.pressed) return;

    // Decided before OnPointerUp, whose handlers may hide or move what the raycast would hit.
    const bool isClick =
        mayClick && PressTarget(UiSystem::Current().Raycast(contact.screenPosition)) == contact.pressed;
    Tell(contact.pressed, &PointerHandler::OnPointerUp, contact.pointer);
    if (isClick) Tell(contact.pressed, &PointerHandler::OnPointerClick, contact.pointer);
}

}  // namespace saltpaw
