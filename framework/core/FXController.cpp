/*
 * Plays a pooled particle effect and gives it back afterwards. InitializeByFactory finds the main
 * system in the first child and attaches a relay that clears _isPlaying when that system stops.
 * Play starts the effect and TaskRestore, which waits until the flag falls or its time is up and
 * then calls Restore. The delayed steps take their tokens from one shared cancellation source.
 */
#include "framework/core/FXController.h"

#include <fmt/core.h>

#include "engine/app/Time.h"
#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "framework/core/ParticleStopRelay.h"

namespace saltpaw {
namespace {

// In seconds, about 115 days, so in practice the wait that Play starts ends by the stop report and
// not by time.
constexpr float kUntilStopped = 9999999;

}  // namespace

void FXController::Describe(Fields& fields) {
    RecycleObject::Describe(fields);
    fields("useAttractor", useAttractor);
    fields("m_audioFxSound", m_audioFxSound);
    fields("fxVolume", fxVolume);
}

void FXController::InitializeByFactory(RestoreAction restore) {
    _name = Name();
    if (GetTransform().Children().empty())
        throw ContentError(_name + ": an effect needs a child with a ParticleSystem");
    SceneObject& main = GetTransform().Children().front()->Object();
    _mainParticleSystem = main.GetComponent<ParticleSystem>();
    if (!_mainParticleSystem) return;

    // Play starts the task that gives the effect back only when this is off.
    _mainParticleSystem->settings.loop = false;
    _mainParticleSystem->emits = false;
    _mainParticleSystem->Stop(StopBehavior::StopEmittingAndClear);
    main.AddComponent<ParticleStopRelay>().Initialize([this] { _isPlaying = false; });
    RecycleObject::InitializeByFactory(std::move(restore));
}

void FXController::Restore() {
    try {
        Object().SetActive(false);
    } catch (const std::exception& error) {
        // The error is passed on after this, so RecycleObject::Restore does not run for an object
        // that could not be switched off.
        fmt::print("{0} : {1}\n", _name, error.what());
        throw;
    }
    RecycleObject::Restore();
}

void FXController::Play(float multScale) {
    cancellationTokenSource.Cancel();
    _mainParticleSystem->Stop(StopBehavior::StopEmittingAndClear);
    GetTransform().SetLocalScale(Vec3(multScale));
    _mainParticleSystem->Play();
    // Set after the Stop above, because a stop report arriving through the relay clears it.
    _isPlaying = true;
    if (!_mainParticleSystem->settings.loop) TaskRestore(kUntilStopped, cancellationTokenSource.Token()).Forget();
}

void FXController::Play(Vec3 position, float multScale) {
    GetTransform().SetPosition(position);
    GetTransform().SetLocalRotation({});
    Play(multScale);
}

void FXController::Play(Transform* parent, Vec3 position, float multScale) {
    // Done before the position is set, so that the position holds under the new parent.
    GetTransform().SetParent(parent);
    Play(position, multScale);
}

void FXController::PlayOnLocalTrnasform(Transform* parent, float multScale) {
    GetTransform().SetParent(parent);
    GetTransform().SetLocalPosition({});
    GetTransform().SetLocalRotation({});
    Play(multScale);
}

void FXController::PlayAfterSingleFrame(float multScale) {
    TaskPlayNextFrame(multScale, cancellationTokenSource.Restart()).Forget();
}

void FXController::StopSoftAndRestore(float delay) {
    // Started before the system is stopped, because TaskRestore sets _isPlaying and would
    // otherwise overwrite a stop report that came at once. The effect would then stay for the
    // whole delay.
    TaskRestore(delay, cancellationTokenSource.Restart()).Forget();
    _mainParticleSystem->Stop(StopBehavior::StopEmitting);
}

void FXController::StopAndRestore(StopBehavior behavior) {
    // Nothing waits here for particles that are still alive: the object is switched off right
    // after, whatever the behavior.
    _mainParticleSystem->Stop(behavior);
    Restore();
}

Task<> FXController::TaskRestore(float delay, CancellationToken token) {
    const double endTime = Time::Now() + delay;
    _isPlaying = true;
    co_await NextFrame(token);
    co_await WaitWhile([this, endTime] { return _isPlaying && endTime > Time::Now(); }, token);
    Restore();
}

Task<> FXController::TaskPlayNextFrame(float multScale, CancellationToken token) {
    co_await NextFrame(token);
    Play(multScale);
}

}  // namespace saltpaw
