#pragma once

#include <span>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/math/Color.h"
#include "engine/scene/Transform.h"

namespace saltpaw {

class LayerPlayer;
class SpriteRenderer;
class WorldText;

/// The objects that one animator moves, and the pose that they had at rest.
class AnimatedRig {
public:
    /// Logs each object or renderer that a clip keys and `root` lacks, and does without it.
    AnimatedRig(const AnimatorController& controller, const Transform& root);

    /// Poses the objects as the layers say together.
    void Show(std::span<const LayerPlayer> layers);

private:
    struct Node {
        /// The colour of its sprite, or else of its text; null when it has neither.
        Color* Tint() const;

        Ref<Transform> transform;
        Ref<SpriteRenderer> renderer;
        Ref<WorldText> text;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        Color color;
    };

    void ShowNumbers();
    void ShowSwitch(const AnimationTargets::Switch& target, const SwitchValue& value) const;

    const AnimationTargets& _targets;
    std::vector<Node> _nodes;
    std::vector<float> _pose;
    std::vector<SwitchValue> _restSwitches;
    std::vector<SwitchValue> _switches;
    std::vector<SwitchValue> _shownSwitches;
};

}  // namespace saltpaw
