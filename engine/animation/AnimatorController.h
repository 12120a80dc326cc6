#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/animation/AnimationClip.h"
#include "engine/assets/Asset.h"

namespace saltpaw {

/// The state machines and clips that `Animator`s share: a YAML file below "animation".
///
///     parameters: {IsWalk: Float, IsSwim: Bool, Surprised: Trigger, Mood: Int}
///     clips:
///       Idle: ...                                 # see `AnimationClip`
///     layers:
///       - randomStart: true                       # loops begin anywhere, so that a crowd is not in step
///         states:                                 # the first is where it starts
///           Stand: {blend: IsWalk, clips: {0: Idle, 1: Walk}, damping: 0.1}
///           Swim: {clip: Paddle, speed: 1.2}
///           Surprised:                            # plays the clip of its own name
///         transitions:
///           - {to: Surprised, when: Surprised, fade: 0.05}
///           - {from: [Swim], to: Stand, when: [not IsSwim, IsWalk > 0.5], after: 1}
///           - {to: Swim, when: IsSwim}
///           - {to: Stand}
///       - {states: {Blink: }, randomStart: true}
///
/// - The transitions are a list of priorities: in each frame the first that applies decides. If it leads to the current
///   state, nothing happens, unless it took a trigger or names that state under `from`; then the state starts again.
/// - Without `from` a transition applies in every state. But a clip that does not loop plays to its end before such a
///   transition leaves it, unless that one waits for a trigger.
/// - `when` holds one condition or a list that must all hold: `Name`, `not Name`, or `Name` with `>`, `<`, `==` or `!=`
///   and a number. `after` is how often the clip must have played. `fade` is in seconds, and 0.12 unless given.
/// - A blend mixes the two clips around its parameter's value, which it follows within about `damping` seconds.
/// - The layers run side by side. Their numbers add up; for `active`, `sprite` and `order` the last layer wins.
class AnimatorController final : public Asset {
public:
    enum class ParameterKind { Float, Int, Bool, Trigger };
    enum class Comparison { Greater, Less, Equal, Unequal };

    struct Parameter {
        int id;
        ParameterKind kind;
    };

    struct Condition {
        std::size_t parameter;
        Comparison comparison;
        float value;
    };

    struct Transition {
        std::size_t to = 0;
        std::vector<Condition> conditions;
        float after = 0;
        float fade = 0.12f;
        bool restarts = false;  ///< Also if it leads to the state that it leaves.
    };

    struct BlendPoint {
        float value;
        const AnimationClip* clip;
    };

    struct State {
        std::string name;
        std::vector<BlendPoint> clips;  ///< Ascending; just one unless it is a blend.
        std::optional<std::size_t> blendParameter;
        float damping = 0;
        float speed = 1;
        std::vector<Transition> transitions;  ///< Those that apply here, by priority.
        bool watchesClock = false;            ///< Whether one of them may come to apply by time alone.
        bool hasCues = false;
    };

    struct Layer {
        std::vector<State> states;
        bool randomStart = false;
    };

    static std::vector<AssetLocation> Locate() { return LocateContentFiles("animation", ".yaml"); }
    static std::unique_ptr<AnimatorController> Load(const AssetLocation& location);

    /// Throws `ContentError`.
    explicit AnimatorController(const DataNode& data);

    static constexpr int ParameterId(std::string_view name) {
        unsigned hash = 2166136261u;  // FNV-1a
        for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
        return static_cast<int>(hash);
    }

    std::optional<std::size_t> FindParameter(int id) const;

    const std::vector<Parameter>& Parameters() const { return _parameters; }
    const std::vector<Layer>& Layers() const { return _layers; }
    const AnimationTargets& Targets() const { return _targets; }

private:
    Layer ReadLayer(const DataNode& data) const;
    State ReadState(const DataNode& data) const;
    void ReadTransition(const DataNode& data, std::vector<State>& states) const;
    Condition ReadCondition(const DataNode& data) const;
    const AnimationClip& ClipNamed(const std::string& name, const DataNode& where) const;
    std::size_t ParameterNamed(const std::string& name, const DataNode& where) const;

    std::vector<Parameter> _parameters;
    AnimationTargets _targets;
    std::vector<AnimationClip> _clips;
    std::vector<Layer> _layers;
};

}  // namespace saltpaw
