/*
 * Applies the combined pose of an animator's layers to the scene objects that its clips key. The
 * constructor finds each target below the root and records its state at rest, in the order of the
 * controller's targets, so that one index serves both lists. Show then clears the pose, lets the
 * layers add their offsets and writes rest and offset together to the objects. Numbers are written
 * on every Show, but a switch only when its value changes.
 */
#include "engine/animation/AnimatedRig.h"

#include "engine/animation/LayerPlayer.h"
#include "engine/app/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/text/WorldText.h"

namespace saltpaw {
namespace {

/// The sorting order of an object is that of its group, if it has one.
Drawable* SortedBy(const SceneObject& object) {
    Drawable* group = object.GetComponent<SortingGroup>();
    return group ? group : object.GetComponent<Drawable>();
}

// An empty result means that the object lacks the component this kind needs. Active needs none, so
// it always has a value.
std::optional<SwitchValue> ReadSwitch(const SceneObject& object, SwitchKind kind) {
    if (kind == SwitchKind::Active) return SwitchValue{.number = object.IsActive() ? 1 : 0};
    const auto* renderer = object.GetComponent<SpriteRenderer>();
    if (kind == SwitchKind::Sprite && renderer) return SwitchValue{.sprite = renderer->sprite};
    if (kind == SwitchKind::Order && SortedBy(object)) return SwitchValue{.number = SortedBy(object)->sortingOrder};
    return std::nullopt;
}

}  // namespace

Color* AnimatedRig::Node::Tint() const {
    if (renderer) return &renderer->color;
    return text ? &text->color : nullptr;
}

// The pose holds kPoseChannels floats for each node, one node after another, which is the layout
// that AnimationClip numbers its columns by. The rig refers to the targets without copying them,
// so they must outlive it.
AnimatedRig::AnimatedRig(const AnimatorController& controller, const Transform& root)
    : _targets(controller.Targets()), _pose(_targets.nodes.size() * kPoseChannels) {
    const auto reportMissing = [&](std::string_view what, const std::string& path) {
        Log::Error("the animator \"{}\" of {} finds no {} at \"{}\"", controller.Name(), root.Path(), what, path);
    };
    for (const AnimationTargets::Node& target : _targets.nodes) {
        // A missing object still gets an entry, so that indices match those of the targets. Its
        // null transform makes the later steps skip it.
        Node& node = _nodes.emplace_back();
        Transform* transform = root.Find(target.path);
        if (!transform) {
            reportMissing("object", target.path);
            continue;
        }
        node = {.transform = transform,
                .position = transform->LocalPosition(),
                .rotation = transform->LocalRotation(),
                .scale = transform->LocalScale()};
        node.renderer = transform->Object().GetComponent<SpriteRenderer>();
        // Only a node that some clip tints needs a colour, so the others aren't reported for
        // lacking one.
        if (!target.tints) continue;
        node.text = transform->Object().GetComponent<WorldText>();
        if (const Color* tint = node.Tint()) {
            node.color = *tint;
        } else {
            reportMissing("renderer", target.path);
        }
    }
    for (const AnimationTargets::Switch& target : _targets.switches) {
        const Transform* transform = _nodes[target.node].transform;
        // A missing object was reported above, so it gets a default value here instead of a second
        // message.
        const auto value = transform ? ReadSwitch(transform->Object(), target.kind) : SwitchValue{};
        if (!value) reportMissing("renderer", _targets.nodes[target.node].path);
        _restSwitches.push_back(value.value_or(SwitchValue{}));
    }
    // The rest values were just read from the objects, so they count as shown and the first Show
    // writes only what differs from them.
    _switches = _shownSwitches = _restSwitches;
}

void AnimatedRig::Show(std::span<const LayerPlayer> layers) {
    // Layers add to the pose, so it must start from zero. Switches start from rest, so one that no
    // layer sets any longer returns to its rest value.
    std::ranges::fill(_pose, 0.0f);
    std::ranges::copy(_restSwitches, _switches.begin());
    for (const LayerPlayer& layer : layers) layer.AddPose(_pose, _switches);

    ShowNumbers();
    for (std::size_t i = 0; i < _switches.size(); ++i) {
        // The exchange stores the new value and yields the old one. A change made to the object by
        // other code thus stays until the animated value changes.
        if (std::exchange(_shownSwitches[i], _switches[i]) != _switches[i])
            ShowSwitch(_targets.switches[i], _switches[i]);
    }
}

void AnimatedRig::ShowNumbers() {
    for (std::size_t i = 0; i < _nodes.size(); ++i) {
        const AnimationTargets::Node& target = _targets.nodes[i];
        const Node& node = _nodes[i];
        const float* pose = &_pose[i * kPoseChannels];
        Transform* transform = node.transform;
        if (!transform) continue;

        if (target.moves) transform->SetLocalPosition(node.position + Vec3(pose[kPoseX], pose[kPoseY], 0));
        // The pose holds the scale minus 1: a keyed 1.5 at full weight arrives as 0.5, and 1 + 0.5
        // makes the object 1.5 times its size at rest.
        if (target.scales) transform->SetLocalScale(node.scale * Vec3(1 + pose[kPoseScaleX], 1 + pose[kPoseScaleY], 1));
        if (target.turns) {
            // A quaternion takes half the angle: a turn of 90 degrees uses the cosine and sine of
            // 45, about 0.707 each.
            const float half = pose[kPoseAngle] * kRadiansPerDegree / 2;
            transform->SetLocalRotation(half == 0 ? node.rotation
                                                  : node.rotation * Quat(std::cos(half), 0, 0, std::sin(half)));
        }
        if (Color* tint = target.tints ? node.Tint() : nullptr) {
            // A keyed alpha of 0.25 at full weight arrives as -0.75 and gives the factor 0.25. The
            // clamp keeps summed layers from going below 0 or brightening the rest colour.
            const auto factor = [pose](PoseChannel channel) { return Clamp01(1 + pose[channel]); };
            *tint = node.color * Color{factor(kPoseR), factor(kPoseG), factor(kPoseB), factor(kPoseA)};
        }
    }
}

void AnimatedRig::ShowSwitch(const AnimationTargets::Switch& target, const SwitchValue& value) const {
    const Node& node = _nodes[target.node];
    if (!node.transform) return;
    SceneObject& object = node.transform->Object();
    if (target.kind == SwitchKind::Active) object.SetActive(value.number != 0);
    if (target.kind == SwitchKind::Sprite && node.renderer) node.renderer->sprite = value.sprite;
    if (target.kind == SwitchKind::Order && SortedBy(object)) SortedBy(object)->sortingOrder = value.number;
}

}  // namespace saltpaw
