#pragma once

#include <string>

#include "engine/particles/ParticleSystem.h"
#include "engine/tasks/Task.h"
#include "framework/core/pool/RecycleObject.h"

namespace saltpaw {

class AudioClip;

/// A pooled particle effect. Its first child carries the main system, which emits nothing itself and leads the systems
/// below it:
///
///     components: {FXController: {poolSize: 4}}
///     children:
///       - name: Main
///         components: {ParticleSystem: {}}
///         children:
///           - {name: Sparks, components: {ParticleSystem: {sprite: Spark, burst: 12, speed: 3}}}
///
/// Once played, it goes back to its pool by itself when its last particle is gone or when it is switched off, also by
/// a parent. With a looping system below it, it plays until it is stopped. Hold a `Lease` to stop it later.
class FXController final : public RecycleObject {
public:
    void Describe(Fields& fields) override;
    void InitializeByFactory(RestoreAction restore) override;
    void Restore() override;

    bool IsPlaying() const { return _isPlaying; }

    /// From the beginning, where it is, at that local scale.
    void Play(float multScale = 1);
    void Play(Vec3 position, float multScale = 1);
    void Play(Transform* parent, Vec3 position, float multScale = 1);
    void PlayOnLocalTrnasform(Transform* parent, float multScale = 1);
    void PlayAfterSingleFrame(float multScale = 1);

    /// Stops emitting, and goes back when the particles are gone or after `delay` seconds, whichever comes first.
    void StopSoftAndRestore(float delay);
    void StopAndRestore(StopBehavior behavior = StopBehavior::StopEmitting);

    void Clear() { _mainParticleSystem->Clear(); }
    void Pause() { _mainParticleSystem->Pause(); }

private:
    Task<> TaskRestore(float delay, CancellationToken token);
    Task<> TaskPlayNextFrame(float multScale, CancellationToken token);

    bool useAttractor = false;
    const AudioClip* m_audioFxSound = nullptr;
    float fxVolume = 1;

    Ref<ParticleSystem> _mainParticleSystem;
    std::string _name;
    bool _isPlaying = false;
};

}  // namespace saltpaw
