/*
 * Converts YAML nodes into plain values and keeps track of which entries of a map have been asked
 * for. `Take` marks an entry as it hands it out, and `RejectUnknownKeys` fails at one still
 * unmarked, so it has to run after `Describe`. In a copy there is no map: `Take` gives null and
 * the checks do nothing.
 */
#include "engine/assets/Fields.h"

#include <fmt/core.h>

namespace saltpaw {
namespace {

/// Fills the first of `numbers` from a list of at least `least`, or all of them from one number.
void ReadNumbers(const DataNode& node, std::initializer_list<float*> numbers, std::size_t least) {
    if (node.IsScalar()) {
        // A single 2 makes a `Vec3` of (2, 2, 2).
        for (float* number : numbers) *number = node.Float();
        return;
    }
    const std::vector<DataNode>& items = node.Items();
    // A null node counts as an empty list and fails here. With a `Vec3`, [1, 2] passes and leaves
    // z untouched.
    if (items.size() < least || items.size() > numbers.size()) {
        node.Fail(fmt::format("expected {} numbers, not {}", numbers.size(), items.size()));
    }
    for (std::size_t i = 0; i < items.size(); ++i) *numbers.begin()[i] = items[i].Float();
}

}  // namespace

// `Entries` throws unless the node is a map or null. The map is kept by pointer and must outlive
// this object.
Fields::Fields(const DataNode& map, const ReferenceResolver* resolver)
    : _map(&map), _resolver(resolver), _taken(map.Entries().size()) {}

const DataNode* Fields::Take(std::string_view name) {
    const DataNode* node = _map ? _map->Find(name) : nullptr;
    // `Find` points into the vector of entries, so the distance from its start is the index of the
    // flag.
    if (node) _taken[static_cast<std::size_t>(node - _map->Entries().data())] = true;
    return node;
}

void Fields::Check(bool holds, std::string_view name, std::string_view problem) const {
    if (holds || !_map) return;
    // A field that is written fails at its own line; one that is absent fails at the map, with its
    // name put in the message.
    if (const DataNode* node = _map->Find(name)) node->Fail(problem);
    _map->Fail(fmt::format("{}: {}", name, problem));
}

void Fields::RejectUnknownKeys() const {
    for (std::size_t i = 0; i < _taken.size(); ++i) {
        if (!_taken[i]) _map->Entries()[i].Fail("unknown field");
    }
}

void Fields::ReadPlain(const DataNode& node, Vec2& value) {
    ReadNumbers(node, {&value.x, &value.y}, 2);
}

void Fields::ReadPlain(const DataNode& node, Vec3& value) {
    ReadNumbers(node, {&value.x, &value.y, &value.z}, 2);
}

void Fields::ReadPlain(const DataNode& node, Vec4& value) {
    ReadNumbers(node, {&value.x, &value.y, &value.z, &value.w}, 4);
}

void Fields::ReadPlain(const DataNode& node, Rect& value) {
    ReadNumbers(node, {&value.x, &value.y, &value.width, &value.height}, 4);
}

void Fields::ReadPlain(const DataNode& node, Color& value) {
    // Reset first, so that [r, g, b] leaves alpha at the default of `Color` and not at the field's
    // earlier value.
    value = {};
    if (node.IsList()) return ReadNumbers(node, {&value.r, &value.g, &value.b, &value.a}, 3);
    const std::optional<Color> color = Color::Parse(node.Text());
    if (!color) node.Fail(fmt::format("expected a colour like \"#FF7461\", not \"{}\"", node.Text()));
    value = *color;
}

int Fields::ReadEnum(const DataNode& node, std::span<const Enumerator> known) {
    for (const Enumerator& enumerator : known) {
        if (enumerator.name == node.Text()) return enumerator.value;
    }
    // Nothing matched, so the message lists the names that would have.
    std::string names;
    for (const Enumerator& enumerator : known) names += fmt::format("{}{}", names.empty() ? "" : ", ", enumerator.name);
    node.Fail(fmt::format("expected one of {}, not \"{}\"", names, node.Text()));
}

}  // namespace saltpaw
