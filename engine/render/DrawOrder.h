#pragma once

#include <compare>
#include <span>
#include <vector>

#include "engine/render/Drawable.h"

namespace saltpaw {

/// Finds the live drawables and sorts them. It walks the tree when a frame is drawn, so that moving, switching and
/// re-parenting cost nothing here, and an app that does not draw pays nothing at all.
class DrawOrder {
public:
    void Rebuild();

    /// Back to front; good until the tree changes.
    std::span<Drawable* const> InWorld() const { return _inWorld; }
    std::span<Drawable* const> OnScreen() const { return _onScreen; }

private:
    struct Key {
        SortingLayer layer;
        int order;
        float depth;
        int sequence;

        auto operator<=>(const Key&) const = default;
    };

    /// A drawable, or a group's members in their order: a range of `_runs`.
    struct Entry {
        Key key;
        std::size_t begin, end;
    };

    void Visit(const SceneObject& object, const Drawable* outerGroup);
    void Add(const Drawable& drawable, const Drawable* group, std::size_t begin, std::size_t end);
    void Flatten(std::vector<Entry>& entries, std::size_t first, std::vector<Drawable*>& result);

    std::vector<Drawable*> _runs;
    std::vector<Entry> _worldEntries, _screenEntries;
    std::vector<Entry> _members;  ///< A stack: those of the groups that the walk is inside.
    std::vector<Drawable*> _inWorld, _onScreen;
    int _sequence = 0;
};

}  // namespace saltpaw
