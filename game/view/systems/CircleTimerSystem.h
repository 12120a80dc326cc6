#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/tasks/Task.h"

namespace saltpaw {

/// A dial that runs down from a full circle.
class CircleTimerSystem {
public:
    void Describe(Fields& fields);

    void Initialize() { StopTimer(); }

    /// Shows it full.
    void Show();
    void SetPosition(Vec3 position) { timerObject->GetTransform().SetPosition(position); }
    void StopTimer() { timerObject->SetActive(false); }

    /// Shows it for that long. Cancelling the token hides it, also after the task has ended.
    Task<> StartCircleTimer(float duration, CancellationToken token);

private:
    void SetArc(float degrees);

    Ref<SceneObject> timerObject;
    Ref<SpriteRenderer> circleTimer;
    CancellationToken _watched;
};

}  // namespace saltpaw
