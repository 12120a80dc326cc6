#pragma once

#include <span>
#include <string>
#include <vector>

namespace saltpaw {

class DataNode;
class Sprite;

/// The numbers of one object that clips can key. A pose holds them as differences from the template's own.
enum PoseChannel {
    kPoseX,
    kPoseY,
    kPoseAngle,
    kPoseScaleX,
    kPoseScaleY,
    kPoseR,
    kPoseG,
    kPoseB,
    kPoseA,
    kPoseChannels
};

/// What cannot be blended: it is one thing or another.
enum class SwitchKind { Active, Sprite, Order };

struct SwitchValue {
    int number = 0;
    const Sprite* sprite = nullptr;

    bool operator==(const SwitchValue&) const = default;
};

/// Everything that the clips of one controller touch. A pose has `kPoseChannels` numbers for each node.
struct AnimationTargets {
    struct Node {
        std::string path;
        bool moves = false, turns = false, scales = false, tints = false;
    };

    struct Switch {
        std::size_t node;
        SwitchKind kind;
    };

    std::size_t NodeAt(const std::string& path);
    std::size_t SwitchOf(std::size_t node, SwitchKind kind);

    std::vector<Node> nodes;
    std::vector<Switch> switches;
};

/// One movement of a tree of objects, written under `clips` in an `AnimatorController`:
///
///     Walk:
///       length: 0.5                # seconds; 1 unless given
///       loop: true                 # unless given
///       tracks:                    # by path from the animator's object; "." is that object
///         Body: {y: {keys: [0, 0.06, 0], shape: Round, cycles: 2}, scaleY: [1, 0.94, 1]}
///         Body/Tail: {angle: {sine: 12, phase: 0.25, around: -5}}
///         Body/Eyes: {sprite: {0: EyesOpen, 0.4: EyesShut}, alpha: 0.8}
///         Broom: {active: true, order: 3}
///       events: {0: UpdateFaceIdle, 0.25: Event_Action Step}      # a name, then perhaps an argument; or a list of
///       them
///
/// - `x`, `y` and `angle` are added to the template's own; `scale`, `scaleX`, `scaleY`, `color` and `alpha` multiply
/// it.
///   `active`, `sprite` and `order` (the sorting order) replace it. What a clip does not key is the template's.
/// - A value is a constant, a list that is spread evenly over the clip, or a map from seconds to values. Numbers run
///   through their keys as a `Smooth` curve; the long form with `keys` takes another `shape` (see `Curve`).
/// - `sine` swings that far to both sides of `around`, which is the template's own value unless given.
/// - With `keys` or `sine`, `cycles` repeats the track within the clip, and `phase` starts it that far into a cycle.
class AnimationClip {
public:
    struct Cue {
        float time;
        std::string name;
        std::string argument;
    };

    /// Lists what it touches in `targets`. Throws `ContentError`.
    AnimationClip(const DataNode& data, AnimationTargets& targets);

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }
    bool Loops() const { return _loops; }
    const std::vector<Cue>& Cues() const { return _cues; }

    /// Adds its pose after `played` seconds, weighted, to `pose`.
    void AddPose(double played, float weight, std::span<float> pose) const;
    /// Overwrites those of `switches` that it keys.
    void SetSwitches(double played, std::span<SwitchValue> switches) const;

private:
    class Reader;

    struct SwitchKey {
        float time;
        SwitchValue value;
    };

    struct SwitchTrack {
        std::size_t index;
        std::vector<SwitchKey> keys;
    };

    float TimeAfter(double played) const;

    std::string _name;
    float _length = 1;
    bool _loops = true;
    // The number tracks, sampled at even steps: a row for each step, a column for each track.
    std::vector<float> _samples;
    std::vector<std::size_t> _columns;  ///< Each track's place in a pose.
    std::size_t _steps = 1;
    std::vector<SwitchTrack> _switchTracks;
    std::vector<Cue> _cues;
};

}  // namespace saltpaw
