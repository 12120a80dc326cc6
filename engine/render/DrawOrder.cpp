/*
 * Walks the tree once, ranks its live drawables and sorts them into the world's list and the
 * screen's. Visit goes down from each root, Add files a drawable or a finished group under the
 * world, the screen or the enclosing group's members, and Flatten sorts such a batch and removes
 * it. An entry holds a range of _runs, so a group moves as one.
 */
#include "engine/render/DrawOrder.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace saltpaw {
namespace {

Drawable* AsLiveDrawable(Component& component) {
    return component.IsLive() ? dynamic_cast<Drawable*>(&component) : nullptr;
}

}  // namespace

void DrawOrder::Rebuild() {
    _runs.clear();
    _inWorld.clear();
    _onScreen.clear();
    _sequence = 0;
    for (const Scene& scene : World::Current().Scenes()) {
        for (const Transform* root : scene.roots) Visit(root->Object(), nullptr);
    }
    Flatten(_worldEntries, 0, _inWorld);
    Flatten(_screenEntries, 0, _onScreen);
}

void DrawOrder::Visit(const SceneObject& object, const Drawable* outerGroup) {
    if (!object.IsActive()) return;
    const Drawable* group = outerGroup;
    const std::size_t firstOwn = _runs.size();
    for (const auto& component : object.Components()) {
        Drawable* drawable = AsLiveDrawable(*component);
        if (drawable && drawable->IsGroup()) {
            group = drawable;
        } else if (drawable) {
            _runs.push_back(drawable);
        }
    }

    const std::size_t firstMember = _members.size();
    // Own drawables are added only now, since their group may come after them among the
    // components.
    for (std::size_t i = firstOwn; i < _runs.size(); ++i) Add(*_runs[i], group, i, i + 1);
    for (const Transform* child : object.GetTransform().Children()) Visit(child->Object(), group);
    if (group == outerGroup) return;

    const std::size_t begin = _runs.size();
    // Copying the members to the end of _runs makes them one range: three single members after
    // five runs take 5 to 8, the end left out.
    Flatten(_members, firstMember, _runs);
    Add(*group, outerGroup, begin, _runs.size());
}

void DrawOrder::Add(const Drawable& drawable, const Drawable* group, std::size_t begin, std::size_t end) {
    // Layer and depth stay zero here, so that members and screen drawables compare by order, then
    // by sequence.
    Entry entry{{.order = drawable.sortingOrder, .sequence = _sequence++}, begin, end};
    if (drawable.IsOnScreen()) return _screenEntries.push_back(entry);

    const SortingLayer layer = drawable.sortingLayer;
    if (group && (layer == SortingLayer::Default || layer == group->sortingLayer)) return _members.push_back(entry);

    const float y = drawable.GetTransform().Position().y;
    entry.key.layer = layer;
    // Negated, so that y 3 sorts before y 1. A NaN has no place in an ordering and would break the
    // sort, so it counts as 0.
    entry.key.depth = std::isnan(y) ? 0 : -y;
    _worldEntries.push_back(entry);
}

/// Takes the entries from `first` on, and appends their drawables in order.
void DrawOrder::Flatten(std::vector<Entry>& entries, std::size_t first, std::vector<Drawable*>& result) {
    const std::span taken = std::span(entries).subspan(first);
    std::ranges::sort(taken, {}, &Entry::key);
    for (const Entry& entry : taken) {
        // The result may be _runs itself, and indices stay valid while it grows.
        for (std::size_t i = entry.begin; i < entry.end; ++i) result.push_back(_runs[i]);
    }
    entries.resize(first);
}

}  // namespace saltpaw
