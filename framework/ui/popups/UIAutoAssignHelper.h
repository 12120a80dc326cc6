#pragma once

// What generated binding code calls and looks for. Templates wire their own references, so none of it does anything.

#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

namespace saltpaw {
class Button;
class Toggle;
}  // namespace saltpaw

namespace saltpaw::KestrovFramework::UI {

/// Marks an object that the binding generator must pass over.
class AutoGenerationBlocker final : public Component {};

}  // namespace saltpaw::KestrovFramework::UI

namespace saltpaw::KestrovFramework::UIAutoMapper::UIAutoAssignHelper {

template <class T>
void AssignObject(Ref<T>& /*slot*/, std::string_view /*path*/) {}

inline void AssignSceneObject(Ref<SceneObject>& /*slot*/, std::string_view /*path*/) {}
inline void AssignButtonEvent(Button* /*button*/, const Handler<Button&>& /*callback*/) {}
inline void AssignToggleEvent(Toggle* /*toggle*/, const Handler<Toggle&>& /*callback*/) {}

}  // namespace saltpaw::KestrovFramework::UIAutoMapper::UIAutoAssignHelper
