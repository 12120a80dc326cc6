/*
 * Passes a component's switching and removal on to the World, and holds the routines it started so
 * that they stop when it is destroyed.
 */
#include "engine/scene/Component.h"

#include "engine/app/Log.h"
#include "engine/scene/World.h"

namespace saltpaw {

Component::Component() = default;

Component::~Component() {
    StopRoutines();
}

const std::string& Component::Name() const {
    return _object->Name();
}

bool Component::HasTag(std::string_view tag) const {
    return _object->HasTag(tag);
}

void Component::SetEnabled(bool isEnabled) {
    if (std::exchange(_isEnabled, isEnabled) != isEnabled) World::Current().Settle(*this);
}

void Component::DestroyComponent() {
    World::Current()._doomedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_object->IsActiveInHierarchy()) {
        Log::Error("{} is switched off and cannot start a routine", _transform->Path());
        return {};
    }
    // Finished routines are cleared out at each start, or the list would grow with every routine
    // ever run.
    std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    const RoutineHandle handle(routine);
    _routines.push_back(handle);
    // The handle is stored before the first stretch runs, so a StopRoutines call from inside that
    // stretch finds it too.
    RoutineHandle::Begin(std::move(routine));
    return handle;
}

void Component::StopRoutines() {
    for (RoutineHandle& routine : _routines) routine.Stop();
    _routines.clear();
}

void Component::Decline(Tick tick) {
    _wantsTick[tick] = false;
    _tickEntries[tick].Leave();
}

}  // namespace saltpaw
