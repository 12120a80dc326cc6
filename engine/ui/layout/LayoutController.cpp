/*
 * Queues an object's live controllers in the UI system's list of stale layouts, on request or when
 * one is enabled, and takes a controller out when it is disabled.
 */
#include "engine/ui/layout/LayoutController.h"

#include "engine/ui/UiSystem.h"

namespace saltpaw {

void LayoutController::Invalidate(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        auto* controller = component->IsLive() ? dynamic_cast<LayoutController*>(component.get()) : nullptr;
        if (controller) UiSystem::Current()._staleLayouts.Add(controller->_staleEntry, *controller);
    }
}

void LayoutController::OnEnable() {
    UiRect::Of(Object());
    Invalidate(Object());
}

void LayoutController::OnDisable() {
    _staleEntry.Leave();
}

}  // namespace saltpaw
