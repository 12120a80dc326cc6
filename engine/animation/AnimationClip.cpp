/*
 * Reads an animation clip and bakes its number tracks into a table of samples. While the clip is
 * built, the Reader turns the written tracks into functions of time and enters the objects and
 * switches that they touch in the targets, whose indices the clip keeps. Sample then evaluates the
 * functions row by row, after which they are no longer needed. During play, AddPose blends two
 * neighbouring rows into a pose, and SetSwitches applies the keys reached so far. Samples are
 * offsets from a neutral value, so weighted clips can simply be summed.
 */
#include "engine/animation/AnimationClip.h"

#include <functional>

#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Keys.h"
#include "engine/render/Sprite.h"

namespace saltpaw {
namespace {

constexpr float kSamplesPerSecond = 60;
// Bounds the sample table: 120 seconds at 60 samples per second make 7200 steps. The error text in
// the constructor repeats this number.
constexpr float kLongestClip = 120;

/// A number by seconds into the clip.
using Track = std::function<float(float)>;

/// The long form of a number track: `keys` or `sine`, repeated and shifted.
Track ReadCycles(const DataNode& data, float length, float neutral) {
    Fields fields(data, nullptr);
    float cycles = 1;
    float phase = 0;
    fields("cycles", cycles);
    fields("phase", phase);
    fields.Check(cycles > 0, "cycles", "must be above 0");
    // With 4 cycles, a clip of 2 seconds has a period of 0.5 seconds. The phase counts in cycles
    // too, so 0.25 starts a sine at its peak.
    const float period = length / cycles;

    Track track;
    if (const DataNode* sine = fields.Take("sine")) {
        // This moves only the centre of the sine. Add still subtracts the channel's own neutral
        // value.
        fields("around", neutral);
        track = [=, swing = sine->Float()](float time) {
            return neutral + swing * std::sin(2 * kPi * (time / period + phase));
        };
    } else {
        CurveShape shape = CurveShape::Smooth;
        fields("shape", shape);
        // ReadTrack comes here only if `keys` or `sine` is present, so without `sine` there are
        // keys to read.
        track = [=, curve = Curve::Read(*fields.Take("keys"), period, shape)](float time) {
            const float turns = time / period + phase;
            const float within = turns - std::floor(turns);
            // At the end of a cycle the fraction drops to 0, which would show the first key
            // instead of the last. With a period of 0.5 and no phase, time 0.5 makes one whole
            // turn, so the curve is read at 0.5 and not at 0. Time 0 itself still reads the start.
            return curve.Evaluate((within == 0 && time > 0 ? 1 : within) * period);
        };
    }
    fields.RejectUnknownKeys();
    return track;
}

// Data in any other form is read as one curve over the whole clip.
Track ReadTrack(const DataNode& data, float length, float neutral) {
    if (data.IsMap() && (data.Find("keys") || data.Find("sine"))) return ReadCycles(data, length, neutral);
    return [curve = Curve::Read(data, length, CurveShape::Smooth)](float time) { return curve.Evaluate(time); };
}

}  // namespace

// Finds the path or appends it. Entries are never reordered here, so indices given out earlier
// stay valid.
std::size_t AnimationTargets::NodeAt(const std::string& path) {
    const auto index = static_cast<std::size_t>(std::ranges::find(nodes, path, &Node::path) - nodes.begin());
    if (index == nodes.size()) nodes.push_back({path});
    return index;
}

// Clips that switch the same property of the same object share one index, and so one value in the
// rig.
std::size_t AnimationTargets::SwitchOf(std::size_t node, SwitchKind kind) {
    const auto isIt = [=](const Switch& known) { return known.node == node && known.kind == kind; };
    const auto index = static_cast<std::size_t>(std::ranges::find_if(switches, isIt) - switches.begin());
    if (index == switches.size()) switches.push_back({node, kind});
    return index;
}

/// Turns the written tracks and events of a clip into its samples, switches and cues.
class AnimationClip::Reader {
public:
    Reader(AnimationClip& clip, AnimationTargets& targets) : _clip(clip), _targets(targets) {}

    void ReadObject(const DataNode& data) {
        _node = _targets.NodeAt(data.Key());
        // The reference holds because nothing below adds a node; another NodeAt could move the
        // vector's storage.
        AnimationTargets::Node& node = _targets.nodes[_node];
        Fields fields(data, nullptr);
        // The flags tell the rig which parts to write. They are or-ed because an earlier clip may
        // have set them, and unlike `||` this always runs the right side, which reads the track.
        node.moves |= Number(fields.Take("x"), {kPoseX}, 0);
        node.moves |= Number(fields.Take("y"), {kPoseY}, 0);
        node.turns |= Number(fields.Take("angle"), {kPoseAngle}, 0);
        // Each entry adds columns of its own, and their offsets are summed: `scale` 1.5 with
        // `scaleX` 1.2 gives 1 + 0.5 + 0.2 = 1.7 across.
        node.scales |= Number(fields.Take("scale"), {kPoseScaleX, kPoseScaleY}, 1);
        node.scales |= Number(fields.Take("scaleX"), {kPoseScaleX}, 1);
        node.scales |= Number(fields.Take("scaleY"), {kPoseScaleY}, 1);
        node.tints |= Number(fields.Take("alpha"), {kPoseA}, 1);
        node.tints |= Tint(fields.Take("color"));
        Switch(fields.Take("active"), SwitchKind::Active);
        Switch(fields.Take("sprite"), SwitchKind::Sprite);
        Switch(fields.Take("order"), SwitchKind::Order);
        fields.RejectUnknownKeys();
    }

    void ReadCues(float time, const DataNode& data) {
        if (time < 0 || time > _clip._length) data.Fail("lies outside the clip");
        // A list puts several cues at the same time, in their written order.
        if (data.IsList()) {
            for (const DataNode& item : data.Items()) ReadCues(time, item);
            return;
        }
        const std::string& text = data.Text();
        const std::size_t gap = text.find(' ');
        // The first space splits the cue: "play step loud" becomes "play" and "step loud". Without
        // a space, the second part is empty.
        _clip._cues.push_back({time, text.substr(0, gap), gap == std::string::npos ? "" : text.substr(gap + 1)});
    }

    void Sample() {
        // Rounding up keeps rows at most a sixtieth of a second apart, with the last exactly at
        // the end. A length of 0.02 gives 1.2, so 2 steps and three rows at 0, 0.01 and 0.02.
        const float steps = std::ceil(_clip._length * kSamplesPerSecond);
        _clip._steps = static_cast<std::size_t>(steps);
        for (std::size_t step = 0; step <= _clip._steps; ++step) {
            const float time = static_cast<float>(step) / steps * _clip._length;
            for (const Track& track : _tracks) _clip._samples.push_back(track(time));
        }
    }

private:
    // Column and track are added together, so that the value at position i of a row belongs to
    // column i.
    void Add(PoseChannel channel, const Track& track, float neutral) {
        _clip._columns.push_back(_node * kPoseChannels + channel);
        _tracks.emplace_back([=](float time) { return track(time) - neutral; });
    }

    bool Number(const DataNode* data, std::initializer_list<PoseChannel> channels, float neutral) {
        if (!data) return false;
        for (const PoseChannel channel : channels) Add(channel, ReadTrack(*data, _clip._length, neutral), neutral);
        return true;
    }

    bool Tint(const DataNode* data) {
        if (!data) return false;
        const Gradient colors(ReadKeysAs<Gradient::Key>(*data, _clip._length));
        // Colours multiply the tint at rest, so white is neutral and is stored as zeros.
        Add(kPoseR, [=](float time) { return colors.Evaluate(time).r; }, 1);
        Add(kPoseG, [=](float time) { return colors.Evaluate(time).g; }, 1);
        Add(kPoseB, [=](float time) { return colors.Evaluate(time).b; }, 1);
        Add(kPoseA, [=](float time) { return colors.Evaluate(time).a; }, 1);
        return true;
    }

    void Switch(const DataNode* data, SwitchKind kind) {
        if (!data) return;
        // The last entry of a list needs its share of the clip too.
        const float count = data->IsList() ? static_cast<float>(data->Items().size()) : 1;
        SwitchTrack& track = _clip._switchTracks.emplace_back(SwitchTrack{_targets.SwitchOf(_node, kind)});
        // A list of 4 entries in a clip of 2 seconds gets a span of 1.5, which leaves 0.5 for the
        // last. A single value gets a span of 0.
        for (const auto& [time, written] : ReadKeys(*data, _clip._length * (1 - 1 / count))) {
            SwitchValue& value = track.keys.emplace_back(SwitchKey{time}).value;
            switch (kind) {
                case SwitchKind::Active: value.number = written->Bool() ? 1 : 0; break;
                case SwitchKind::Sprite: Fields::Read(*written, value.sprite); break;
                case SwitchKind::Order: value.number = written->Int(); break;
            }
        }
    }

    AnimationClip& _clip;
    AnimationTargets& _targets;
    std::size_t _node = 0;
    std::vector<Track> _tracks;
};

AnimationClip::AnimationClip(const DataNode& data, AnimationTargets& targets) : _name(data.Key()) {
    Fields fields(data, nullptr);
    fields("length", _length);
    fields("loop", _loops);
    // The lower limit also ensures a step: 0.01 * 60 = 0.6 rounds up to 1, and AddPose needs at
    // least one for `_steps - 1`.
    fields.Check(_length >= 0.01f && _length <= kLongestClip, "length", "must be from 0.01 to 120 seconds");

    Reader reader(*this, targets);
    if (const DataNode* tracks = fields.Take("tracks")) {
        for (const DataNode& object : tracks->Entries()) reader.ReadObject(object);
    }
    if (const DataNode* events = fields.Take("events")) {
        for (const auto& [time, cues] : ReadKeys(*events, 0)) reader.ReadCues(time, *cues);
    }
    fields.RejectUnknownKeys();
    // This has to follow the reading of all objects, because a row holds one value for every
    // track.
    reader.Sample();
}

// A clip that doesn't loop holds its end. A looping one drops its whole laps: 5 seconds into a
// clip of 2 leaves 5 - 2 * 2 = 1. The subtraction is done in double to stay exact after long play,
// and the max catches a result rounded below 0.
float AnimationClip::TimeAfter(double played) const {
    if (!_loops) return std::min(static_cast<float>(played), _length);
    const auto laps = static_cast<std::int64_t>(played / _length);
    return std::max(static_cast<float>(played - static_cast<double>(laps) * _length), 0.0f);
}

void AnimationClip::AddPose(double played, float weight, std::span<float> pose) const {
    const float position = TimeAfter(played) / _length * static_cast<float>(_steps);
    // At the very end the position equals `_steps`, which has no row after it. With 60 steps this
    // takes step 59 and a share of 1, which yields the last row.
    const std::size_t step = std::min(static_cast<std::size_t>(position), _steps - 1);
    const float share = position - static_cast<float>(step);
    const std::size_t width = _columns.size();
    const float* row = _samples.data() + step * width;
    // Adding lets layers mix: an offset of 0.5 at weight 0.5 contributes 0.25.
    for (std::size_t i = 0; i < width; ++i) pose[_columns[i]] += Lerp(row[i], row[i + width], share) * weight;
}

// Later keys overwrite earlier ones, so with keys in time order the last one reached wins. Before
// the first key the given value stays. Switches have no weight, so a later call replaces what an
// earlier one set.
void AnimationClip::SetSwitches(double played, std::span<SwitchValue> switches) const {
    if (_switchTracks.empty()) return;
    const float time = TimeAfter(played);
    for (const SwitchTrack& track : _switchTracks) {
        for (const SwitchKey& key : track.keys) {
            if (key.time <= time) switches[track.index] = key.value;
        }
    }
}

}  // namespace saltpaw
