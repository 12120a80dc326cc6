#pragma once

#include <optional>
#include <vector>

#include "engine/app/Random.h"
#include "engine/core/Event.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/render/Drawable.h"

namespace saltpaw {

enum class StopBehavior { StopEmitting, StopEmittingAndClear };

/// Emits, moves and draws sprites. The fields of `ParticleSettings` and of `Drawable` stand beside its own:
///
///     ParticleSystem:
///       {sprite: Spark, burst: 12, shape: Ring, area: 0.4, outward: true, speed: [2, 4], drag: 3, life: [0.4, 0.7],
///        size: [0.6, 1], sizeOverLife: {0: 0, 0.15: 1, 1: 0}, spin: [-180, 180], sortingLayer: Effects}
///
/// Every operation also goes to the systems below its object, as they were when it was first used. Its randomness is
/// not the game's, and it costs nothing while it is not playing.
class ParticleSystem final : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

    /// Starts a run, or goes on after a pause. Nothing changes for a system that is emitting.
    void Play();
    void Stop(StopBehavior behavior = StopBehavior::StopEmitting);
    void Pause();
    /// Removes the live particles.
    void Clear();

    /// From `Play` until it reports `stopped`.
    bool IsPlaying() const { return _entry.IsListed(); }
    /// Of this system alone.
    std::size_t ParticleCount() const { return _particles.size(); }

    ParticleSettings settings;
    bool playOnEnable = false;
    bool emits = true;  ///< Off, it only leads the systems below it.
    bool unscaledTime = false;

    /// Raised once for each time of playing: in the frame in which neither it nor any system below it has a particle
    /// or will emit one, or when it is switched off. A system that is played while it is off reports in that frame.
    Event<> stopped;

private:
    friend class ParticleUpdater;

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;  ///< From 0 to 1.
        float ageRate = 1;
        float size = 1;
        float angle = 0;
        float spin = 0;
        float wobblePhase = 0;
        Color color;
        const Sprite* sprite = nullptr;
    };

    void OnEnable() override;
    void OnDisable() override;

    template <class Visit>
    void ForFamily(Visit visit);
    void Begin();
    void Simulate(float seconds);
    void Age(float seconds);
    void Emit(float seconds);
    void EmitBursts(float from, float to);
    /// `turn` says where on a ring, from 0 to 1.
    void Spawn(float turn);
    bool IsBusy() const { return _isEmitting || !_particles.empty(); }
    void ReportIfDone();
    void Report();
    Affine SpaceToWorld(const DrawList& list) const;

    ActiveList<ParticleSystem>::Entry _entry;
    std::vector<Ref<ParticleSystem>> _family;  ///< Itself first.
    std::vector<Particle> _particles;
    RandomSource _random;
    std::optional<Vec2> _lastPosition;
    float _time = 0;  ///< Within the run; below 0 during the delay.
    float _owed = 0;  ///< The part of a particle that the rates have not yet paid out.
    bool _isEmitting = false;
    bool _isPaused = false;
};

}  // namespace saltpaw
