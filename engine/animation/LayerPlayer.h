#pragma once

#include <span>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/app/Random.h"

namespace saltpaw {

/// Where one animator is in one layer of its controller. A cross-fade starts from the pose as it was at that moment,
/// so one that interrupts another does not jump.
class LayerPlayer {
public:
    LayerPlayer(const AnimatorController& controller, const AnimatorController::Layer& layer, std::uint64_t seed);

    const AnimatorController::State& CurrentState() const { return *_state; }

    /// Back to the first state.
    void Reset(std::span<const float> values);
    /// Takes the first transition that applies, and clears the triggers that it used. `isInstant` skips the fade.
    void Decide(std::span<float> values, bool hasNewValues, bool isInstant);
    void Advance(float seconds, std::span<const float> values);

    /// The cues that the last `Advance` passed.
    template <class Visit>
    void ForEachPassedCue(Visit visit) const;

    void AddPose(std::span<float> pose, std::span<SwitchValue> switches) const;

private:
    bool Applies(const AnimatorController::Transition& transition, std::span<const float> values) const;
    void Enter(const AnimatorController::State& state, std::span<const float> values);
    void FreezePose();
    void SetBlend(float value);
    void AddState(float weight, std::span<float> pose) const;
    /// The clip that weighs most; it gives the switches, the cues and the length.
    const AnimationClip& LeadingClip() const { return *_state->clips[_point + (_share > 0.5f ? 1 : 0)].clip; }
    float FrozenWeight() const { return _fading * _fading * (3 - 2 * _fading); }

    const AnimatorController* _controller;
    const AnimatorController::Layer* _layer;
    const AnimatorController::State* _state;
    RandomSource _random;
    double _start = 0;  ///< Where in its clips the state began.
    double _playedBefore = 0;
    double _played = 0;
    float _blend = 0;
    std::size_t _point = 0;  ///< The blend lies at this clip, and `_share` of the way to the next.
    float _share = 0;
    std::vector<float> _frozen;
    float _fading = 0;  ///< Falls from 1 to 0.
    float _fadeRate = 0;
    bool _isUndecided = true;
};

template <class Visit>
void LayerPlayer::ForEachPassedCue(Visit visit) const {
    if (!_state->hasCues) return;
    // Copied, because a listener may reset the animator.
    const AnimationClip& clip = LeadingClip();
    const double from = _playedBefore;
    const double to = _played;
    const double length = clip.Length();
    const int lastLap = clip.Loops() ? static_cast<int>(to / length) : 0;
    for (int lap = std::clamp(static_cast<int>(from / length) - 1, 0, lastLap); lap <= lastLap; ++lap) {
        for (const AnimationClip::Cue& cue : clip.Cues()) {
            const double time = lap * length + cue.time;
            if (time >= from && time < to) visit(cue);
        }
    }
}

}  // namespace saltpaw
