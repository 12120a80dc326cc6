/*
 * Moves the enabled animators on by one frame and poses their objects. One updater per app runs in
 * the animators' phase: for each animator it advances the layers, which decide on transitions,
 * move their clocks and report passed events, and then lets the rig show them unless the animator
 * is culled. Parameters of all kinds are kept as floats in one list that the layers share. Without
 * a controller nothing is built and the animator does not join the updater.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatedRig.h"
#include "engine/animation/LayerPlayer.h"
#include "engine/app/App.h"
#include "engine/app/Log.h"
#include "engine/app/Time.h"
#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"

namespace saltpaw {

/// Plays the live animators. What it culls depends on the camera alone, and not on whether the app draws.
class AnimatorUpdater {
public:
    AnimatorUpdater() { App::Current().OnPhase(FramePhase::Animators, {this, &AnimatorUpdater::Update}); }

    ActiveList<Animator> animators;
    RandomSource seeds;

private:
    void Update() {
        std::optional<Rect> view;
        if (const Camera* camera = Camera::Main())
            view = Rect::Around(camera->GetTransform().Position2D(), camera->ViewSize());

        animators.ForEach([&, scaled = Time::Delta(), unscaled = Time::UnscaledDelta()](Animator& animator) {
            // Posed once in any case, so that it is not seen at rest when the camera jumps to it.
            const bool isFresh = animator._isFresh;
            // A negative speed counts as 0. Advance clears the fresh flag, so the flag had to be
            // read before.
            animator.Advance((animator.unscaledTime ? unscaled : scaled) * std::max(animator.speed, 0.0f));
            // Asked after advancing, since a listener may have switched the animator off.
            if (animator.IsLive() && (isFresh || !animator.IsCulled(view))) animator.Pose();
        });
    }
};

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Fields& fields) {
    fields("controller", controller);
    fields("speed", speed);
    fields("unscaledTime", unscaledTime);
    fields("cullRadius", cullRadius);
}

void Animator::OnCreate() {
    if (!controller) return;
    // Keeps what was set before creation, for Set may have sized the list already.
    _values.resize(controller->Parameters().size());
    _rig = std::make_unique<AnimatedRig>(*controller, GetTransform());
    for (const auto& layer : controller->Layers())
        _layers.emplace_back(*controller, layer, PerApp<AnimatorUpdater>().seeds.Next());
}

void Animator::OnEnable() {
    if (!controller) return;
    PerApp<AnimatorUpdater>().animators.Add(_entry, *this);
    for (LayerPlayer& layer : _layers) layer.Reset(_values);
    _isFresh = true;
}

void Animator::OnDisable() {
    _entry.Leave();
    std::ranges::fill(_values, 0.0f);
}

void Animator::Set(int id, Kind kind, float value) {
    const std::optional<std::size_t> index = controller ? controller->FindParameter(id) : std::nullopt;
    if (!index || controller->Parameters()[*index].kind != kind) return;
    _values.resize(controller->Parameters().size());
    if (std::exchange(_values[*index], value) != value) _hasNewValues = true;
}

float Animator::GetFloat(int id) const {
    // Without a controller the list stays empty, so the controller is not touched then.
    const std::optional<std::size_t> index = _values.empty() ? std::nullopt : controller->FindParameter(id);
    return index ? _values[*index] : 0;
}

std::string_view Animator::StateName(std::size_t layer) const {
    return layer < _layers.size() ? _layers[layer].CurrentState().name : std::string_view();
}

void Animator::Advance(float seconds) {
    // Taken before the layers run: a parameter that a listener sets meanwhile raises the flag
    // again, and the next frame decides on it.
    const bool hasNewValues = std::exchange(_hasNewValues, false);
    const bool isFresh = std::exchange(_isFresh, false);
    for (LayerPlayer& layer : _layers) {
        // Once more after OnEnable, because parameters may have been set since, and a blend starts
        // at its parameter's value.
        if (isFresh) layer.Reset(_values);
        // The layers decide in order on the same values: a trigger that one takes is already 0 for
        // those after it.
        layer.Decide(_values, hasNewValues, isFresh);
        layer.Advance(seconds, _values);
        layer.ForEachPassedCue([this](const AnimationClip::Cue& cue) { TellListeners(cue); });
    }
}

void Animator::TellListeners(const AnimationClip::Cue& cue) {
    // By index, because a listener may add components.
    for (std::size_t i = 0; i < Object().Components().size() && IsLive(); ++i) {
        if (auto* listener = dynamic_cast<AnimationListener*>(Object().Components()[i].get())) {
            Log::Guarded([&] { listener->OnAnimationEvent(cue.name, cue.argument); });
        }
    }
}

bool Animator::IsCulled(const std::optional<Rect>& view) const {
    // A radius of 3 asks for an area of size 6 around the object. With a radius of 0 or no camera
    // view nothing is culled.
    return cullRadius > 0 && view && !view->Overlaps(Rect::Around(GetTransform().Position2D(), Vec2(2 * cullRadius)));
}

void Animator::Pose() {
    _rig->Show(_layers);
}

}  // namespace saltpaw
