/*
 * Turns a YAML tree into the parameters, clips and layers that players then only read. Names are
 * resolved while loading: states point to their clips, and conditions and transitions hold
 * indexes, so a wrong name fails here and not during play. Each state gets its own list of the
 * transitions that apply in it, in the order of the file, which is their priority.
 */
#include "engine/animation/AnimatorController.h"

#include <sstream>

#include "engine/math/Keys.h"

namespace saltpaw {
namespace {

using State = AnimatorController::State;

/// One value counts as a list of one.
std::span<const DataNode> ItemsOf(const DataNode* data) {
    // A missing key gives an empty list, so optional parts need no check where they are looped
    // over.
    if (!data) return {};
    return data->IsScalar() ? std::span(data, 1) : std::span(data->Items());
}

std::span<const DataNode> EntriesOf(const DataNode* data) {
    return data ? std::span(data->Entries()) : std::span<const DataNode>();
}

std::size_t StateNamed(const DataNode& name, const std::vector<State>& states) {
    const auto found = std::ranges::find(states, name.Text(), &State::name);
    if (found == states.end()) name.Fail("this layer has no state named \"" + name.Text() + "\"");
    return static_cast<std::size_t>(found - states.begin());
}

std::optional<AnimatorController::Comparison> ParseComparison(std::string_view sign) {
    using enum AnimatorController::Comparison;
    if (sign == ">") return Greater;
    if (sign == "<") return Less;
    if (sign == "==") return Equal;
    if (sign == "!=") return Unequal;
    return std::nullopt;
}

}  // namespace

std::unique_ptr<AnimatorController> AnimatorController::Load(const AssetLocation& location) {
    return std::make_unique<AnimatorController>(DataNode::ReadFile(location.path));
}

AnimatorController::AnimatorController(const DataNode& data) {
    Fields fields(data, nullptr);
    for (const DataNode& parameter : EntriesOf(fields.Take("parameters"))) {
        _parameters.push_back({ParameterId(parameter.Key())});
        Fields::Read(parameter, _parameters.back().kind);
    }
    for (const DataNode& clip : EntriesOf(fields.Take("clips"))) _clips.emplace_back(clip, _targets);
    // Last, whatever the order in the file, because states look up clips and parameters. States
    // keep pointers into the list of clips, which must not grow from here on.
    for (const DataNode& layer : ItemsOf(fields.Take("layers"))) _layers.push_back(ReadLayer(layer));
    fields.RejectUnknownKeys();
    fields.Check(!_layers.empty(), "layers", "expected at least one");
}

std::optional<std::size_t> AnimatorController::FindParameter(int id) const {
    // Compares hashes, not names; if two names shared an id, the first would be found.
    const auto found = std::ranges::find(_parameters, id, &Parameter::id);
    if (found == _parameters.end()) return std::nullopt;
    return static_cast<std::size_t>(found - _parameters.begin());
}

AnimatorController::Layer AnimatorController::ReadLayer(const DataNode& data) const {
    Layer layer;
    Fields fields(data, nullptr);
    fields("randomStart", layer.randomStart);
    for (const DataNode& state : EntriesOf(fields.Take("states"))) layer.states.push_back(ReadState(state));
    // Needs the complete list of states, since transitions refer to them by index and are copied
    // into them.
    for (const DataNode& transition : ItemsOf(fields.Take("transitions"))) ReadTransition(transition, layer.states);
    fields.RejectUnknownKeys();
    fields.Check(!layer.states.empty(), "states", "expected at least one");
    return layer;
}

State AnimatorController::ReadState(const DataNode& data) const {
    State state{.name = data.Key()};
    Fields fields(data, nullptr);
    fields("speed", state.speed);
    // The clock of a state therefore does not run backwards. At 0 it stands still, and a
    // transition with an `after` above 0 does not come to apply.
    fields.Check(state.speed >= 0, "speed", "must not be negative");
    // The two forms take different keys, so `damping` without `blend`, or `clip` with it, is left
    // over and rejected below.
    if (const DataNode* blend = fields.Take("blend")) {
        state.blendParameter = ParameterNamed(blend->Text(), *blend);
        fields("damping", state.damping);
        const DataNode* clips = fields.Take("clips");
        fields.Check(clips != nullptr, "clips", "a blend needs them");
        for (const auto& [value, name] : ReadKeys(*clips))
            state.clips.push_back({value, &ClipNamed(name->Text(), *name)});
    } else {
        std::string clip = state.name;
        fields("clip", clip);
        // A plain state is a blend with a single point, so the player needs no separate path for
        // it.
        state.clips.push_back({0, &ClipNamed(clip, data)});
    }
    fields.RejectUnknownKeys();
    state.hasCues =
        std::ranges::any_of(state.clips, [](const BlendPoint& point) { return !point.clip->Cues().empty(); });
    return state;
}

void AnimatorController::ReadTransition(const DataNode& data, std::vector<State>& states) const {
    Transition transition;
    Fields fields(data, nullptr);
    const DataNode* to = fields.Take("to");
    fields.Check(to != nullptr, "to", "expected a state");
    transition.to = StateNamed(*to, states);
    fields("after", transition.after);
    fields("fade", transition.fade);
    for (const DataNode& condition : ItemsOf(fields.Take("when")))
        transition.conditions.push_back(ReadCondition(condition));
    const DataNode* from = fields.Take("from");
    fields.RejectUnknownKeys();

    // Only a condition that waits for the trigger to be set counts, as `Surprised` does; `not
    // Surprised` takes nothing.
    const bool takesTrigger = std::ranges::any_of(transition.conditions, [this](const Condition& condition) {
        return _parameters[condition.parameter].kind == ParameterKind::Trigger &&
               condition.comparison == Comparison::Unequal;
    });
    transition.restarts = takesTrigger || from;
    // Copies the transition for each state, because `after` may differ between them. In a state
    // whose first clip does not loop, `{to: Stand}` gets an `after` of 1 instead of 0, while a
    // given 2 stays 2.
    const auto addTo = [&](State& state) {
        Transition& added = state.transitions.emplace_back(transition);
        if (!transition.restarts && !state.clips.front().clip->Loops()) added.after = std::max(added.after, 1.0f);
        // Time alone can make such a transition apply, so the player must test this state's
        // transitions even when no parameter has changed.
        state.watchesClock |= added.after > 0;
    };
    for (const DataNode& name : ItemsOf(from)) addTo(states[StateNamed(name, states)]);
    // This includes the state it leads to. There it changes nothing unless it restarts, but it
    // still keeps those of lower priority from being tried.
    if (!from) std::ranges::for_each(states, addTo);
}

AnimatorController::Condition AnimatorController::ReadCondition(const DataNode& data) const {
    std::istringstream words(data.Text());
    std::string first;
    std::string second;
    words >> first >> second;
    if (second.empty()) return {ParameterNamed(first, data), Comparison::Unequal, 0};
    // The end of the text tells `not IsSwim` from `not > 3`, which compares a parameter that is
    // itself named "not".
    if (first == "not" && words.eof()) return {ParameterNamed(second, data), Comparison::Equal, 0};

    const std::optional<Comparison> comparison = ParseComparison(second);
    float value = 0;
    // Text after the number, as in `IsWalk > 0.5x`, leaves the stream short of its end and is
    // refused.
    if (!comparison || !(words >> value) || !words.eof()) data.Fail(R"(expected "Name", "not Name" or "Name > 0.5")");
    return {ParameterNamed(first, data), *comparison, value};
}

const AnimationClip& AnimatorController::ClipNamed(const std::string& name, const DataNode& where) const {
    const auto found = std::ranges::find(_clips, name, &AnimationClip::Name);
    if (found == _clips.end()) where.Fail("there is no clip named \"" + name + "\"");
    return *found;
}

std::size_t AnimatorController::ParameterNamed(const std::string& name, const DataNode& where) const {
    const std::optional<std::size_t> index = FindParameter(ParameterId(name));
    if (!index) where.Fail("there is no parameter named \"" + name + "\"");
    return *index;
}

}  // namespace saltpaw
