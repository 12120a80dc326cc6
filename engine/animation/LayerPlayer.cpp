/*
 * Runs the state machine of one layer and adds its pose to those of the others. In each frame
 * Decide may enter another state, Advance then moves the clock, the fade and the blend, and
 * AddPose mixes the result. A fade does not keep the old state running: its last pose is frozen
 * and loses weight while the new state gains it. The controller must outlive the player, which
 * points to its layers and states.
 */
#include "engine/animation/LayerPlayer.h"

#include <utility>

namespace saltpaw {
namespace {

bool Holds(const AnimatorController::Condition& condition, float value) {
    using enum AnimatorController::Comparison;
    switch (condition.comparison) {
        case Greater: return value > condition.value;
        case Less: return value < condition.value;
        // Exact, which suits whole numbers and switches better than computed fractions.
        case Equal: return value == condition.value;
        case Unequal: return value != condition.value;
    }
    return false;
}

}  // namespace

LayerPlayer::LayerPlayer(const AnimatorController& controller, const AnimatorController::Layer& layer,
                         std::uint64_t seed)
    : _controller(&controller),
      _layer(&layer),
      _state(&layer.states.front()),
      _random(seed),
      _frozen(controller.Targets().nodes.size() * kPoseChannels) {}

void LayerPlayer::Reset(std::span<const float> values) {
    _fading = 0;
    Enter(_layer->states.front(), values);
}

void LayerPlayer::Decide(std::span<float> values, bool hasNewValues, bool isInstant) {
    // Without a new value, a clock to watch or a state just entered, the answer would be the same
    // as last time. The exchange stands first so that the flag is cleared in any case.
    if (!std::exchange(_isUndecided, false) && !hasNewValues && !_state->watchesClock) return;
    const auto transition =
        std::ranges::find_if(_state->transitions, [&](const auto& way) { return Applies(way, values); });
    if (transition == _state->transitions.end()) return;
    const AnimatorController::State& next = _layer->states[transition->to];
    if (&next == _state && !transition->restarts) return;

    for (const auto& condition : transition->conditions) {
        const bool isTrigger =
            _controller->Parameters()[condition.parameter].kind == AnimatorController::ParameterKind::Trigger;
        if (isTrigger) values[condition.parameter] = 0;
    }
    const bool fades = !isInstant && transition->fade > 0;
    // Must come before Enter, while the state and its clock are still the old ones.
    if (fades) FreezePose();
    _fading = fades ? 1 : 0;
    // A fade of 0.25 seconds gives a rate of 4, so after 0.1 seconds 0.6 of the fade is left.
    _fadeRate = fades ? 1 / transition->fade : 0;
    Enter(next, values);
}

bool LayerPlayer::Applies(const AnimatorController::Transition& transition, std::span<const float> values) const {
    // Counts from the start, which may be random: with `after` 1 and a clip of 0.5 seconds begun
    // at 0.3, the clock must reach 0.8.
    if (_played - _start < transition.after * LeadingClip().Length()) return false;
    return std::ranges::all_of(transition.conditions,
                               [&](const auto& condition) { return Holds(condition, values[condition.parameter]); });
}

void LayerPlayer::Enter(const AnimatorController::State& state, std::span<const float> values) {
    _state = &state;
    // Takes the parameter's value at once; damping only slows later changes.
    SetBlend(state.blendParameter ? values[*state.blendParameter] : 0);
    const bool startsAnywhere = _layer->randomStart && LeadingClip().Loops();
    _start = _playedBefore = _played = startsAnywhere ? _random.Value() * LeadingClip().Length() : 0;
    _isUndecided = true;
}

void LayerPlayer::FreezePose() {
    const float kept = FrozenWeight();
    // Folds a fade that is still running into one pose. If the frozen pose weighs 0.25, it is
    // scaled by that and the current state added with 0.75, so the new fade starts from the mix
    // reached so far.
    for (float& number : _frozen) number *= kept;
    AddState(1 - kept, _frozen);
}

void LayerPlayer::SetBlend(float value) {
    const auto& clips = _state->clips;
    // With points at 0, 1 and 3, a value of 2 gives point 1 and a share of 0.5 for the next. At 3
    // or above the last point plays alone.
    _blend = std::clamp(value, clips.front().value, clips.back().value);
    _point = 0;
    while (_point + 1 < clips.size() && clips[_point + 1].value <= _blend) ++_point;
    _share = _point + 1 < clips.size() ? InverseLerp(clips[_point].value, clips[_point + 1].value, _blend) : 0;
}

void LayerPlayer::Advance(float seconds, std::span<const float> values) {
    _playedBefore = _played;
    _played += seconds * _state->speed;
    // Runs on the seconds passed in, regardless of the state's speed.
    _fading = std::max(_fading - seconds * _fadeRate, 0.0f);
    if (!_state->blendParameter) return;

    const float wanted = values[*_state->blendParameter];
    if (wanted == _blend) return;
    if (_state->damping <= 0) return SetBlend(wanted);
    // Crosses the whole range in `damping` seconds: from 0 to 1 with 0.1, a frame of 0.02 seconds
    // moves the blend by at most 0.2.
    const float step = (_state->clips.back().value - _state->clips.front().value) * seconds / _state->damping;
    SetBlend(std::clamp(wanted, _blend - step, _blend + step));
}

void LayerPlayer::AddState(float weight, std::span<float> pose) const {
    _state->clips[_point].clip->AddPose(_played, weight * (1 - _share), pose);
    if (_share > 0) _state->clips[_point + 1].clip->AddPose(_played, weight * _share, pose);
}

void LayerPlayer::AddPose(std::span<float> pose, std::span<SwitchValue> switches) const {
    const float frozenWeight = FrozenWeight();
    if (frozenWeight > 0) {
        // Adds instead of overwriting, because the layers sum up in the same pose.
        for (std::size_t i = 0; i < pose.size(); ++i) pose[i] += _frozen[i] * frozenWeight;
    }
    AddState(1 - frozenWeight, pose);
    // Switches cannot be mixed, so they change at once, even at the beginning of a fade.
    LeadingClip().SetSwitches(_played, switches);
}

}  // namespace saltpaw
