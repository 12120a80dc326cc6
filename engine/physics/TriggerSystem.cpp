/*
 * Finds which colliders meet and tells their objects when that begins and ends. Each step follows
 * moved colliders, looks for partners only for those that changed, and then reports exits before
 * enters. Every layer has a tree of bounds for finding neighbours, and `_contacts` holds the known
 * pairs between steps. Listeners may switch colliders off in a callback, so the search for
 * contacts is finished before the first one runs.
 */
#include "engine/physics/TriggerSystem.h"

#include "engine/app/App.h"
#include "engine/app/Log.h"
#include "engine/scene/Layers.h"

namespace saltpaw {
namespace {

constexpr std::size_t kUsualContacts = 64;

b2AABB ToBox(const Rect& rect) {
    return {{rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height}};
}

/// Visits at least the colliders that reach into `box`.
template <class Visit>
void ForEachNear(const b2DynamicTree& tree, const b2AABB& box, Visit visit) {
    struct Visitor {
        bool QueryCallback(int32 proxy) {
            visit(*static_cast<Collider2D*>(tree.GetUserData(proxy)));
            return true;
        }
        const b2DynamicTree& tree;
        Visit& visit;
    } visitor{tree, visit};
    tree.Query(&visitor, box);
}

/// By index, because a listener may add components.
template <class Tell>
void TellComponents(const SceneObject& object, Tell tell) {
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        if (Component& component = *object.Components()[i]; component.IsEnabled())
            Log::Guarded([&] { tell(component); });
    }
}

}  // namespace

TriggerSystem::TriggerSystem() {
    _contacts.reserve(kUsualContacts);
    _changed.reserve(kUsualContacts);
    App::Current().OnPhase(FramePhase::Triggers, {this, &TriggerSystem::Step});
}

b2DynamicTree& TriggerSystem::TreeOf(int layer) {
    while (std::ssize(_trees) <= layer) _trees.emplace_back();
    return _trees[static_cast<std::size_t>(layer)];
}

void TriggerSystem::Add(Collider2D& collider) {
    collider._shape = collider.WorldShape();
    collider._poseVersion = collider.GetTransform().PoseVersion();
    collider._layer = collider.Object().Layer();
    // A collider that is switched on again must not sweep from its old place, and marking it as
    // changed has the next step test it even if it stands still.
    collider._travel = {};
    collider._hasChanged = true;
    collider._serial = _nextSerial++;
    collider._proxy = TreeOf(collider._layer).CreateProxy(ToBox(collider._shape.Bounds()), &collider);
    _colliders.Add(collider._entry, collider);
}

void TriggerSystem::Remove(Collider2D& collider) {
    collider._entry.Leave();
    // `_layer` is the layer it was filed under, which may no longer be its object's. It leaves the
    // list and the tree before the exits are told.
    TreeOf(collider._layer).DestroyProxy(collider._proxy);
    ReportExits([&](const Contact& contact) { return contact.sides[0] == &collider || contact.sides[1] == &collider; });
}

void TriggerSystem::Follow(Collider2D& collider) {
    const int layer = collider.Object().Layer();
    if (collider._layer != layer) {
        TreeOf(std::exchange(collider._layer, layer)).DestroyProxy(collider._proxy);
        collider._proxy = TreeOf(layer).CreateProxy(ToBox(collider._shape.Bounds()), &collider);
        // Another layer may meet different ones, so its contacts need a fresh look even without a
        // move.
        collider._hasChanged = true;
    }
    const std::uint32_t version = collider.GetTransform().PoseVersion();
    if (std::exchange(collider._poseVersion, version) == version) return;

    const Vec2 before = collider._shape.Bounds().Center();
    collider._shape = collider.WorldShape();
    const Rect bounds = collider._shape.Bounds();
    const Vec2 moved = bounds.Center() - before;
    // Travel adds up because queries also call Follow between steps. FindContacts takes the sum
    // and resets it.
    collider._travel += moved;
    collider._hasChanged = true;
    TreeOf(collider._layer).MoveProxy(collider._proxy, ToBox(bounds), {moved.x, moved.y});
}

void TriggerSystem::Step() {
    _changed.clear();
    _colliders.ForEach([this](Collider2D& collider) {
        Follow(collider);
        if (collider._hasChanged) _changed.push_back(&collider);
    });
    if (_changed.empty()) return;

    // Contacts of changed colliders must prove themselves again in FindContacts. A pair in which
    // neither side changed keeps its state.
    for (Contact& contact : _contacts) {
        if (contact.sides[0]->_hasChanged || contact.sides[1]->_hasChanged) contact.isTouching = false;
    }
    const auto known = static_cast<std::ptrdiff_t>(_contacts.size());
    for (Collider2D* collider : _changed) FindContacts(*collider);
    // Only the new contacts are sorted: first by how early on the way they were hit, then by when
    // the colliders went live, so ties have a fixed order.
    std::ranges::sort(_contacts.begin() + known, _contacts.end(), {}, [](const Contact& contact) {
        return std::tuple(contact.fraction, contact.sides[0]->_serial, contact.sides[1]->_serial);
    });

    ReportExits([](const Contact& contact) { return !contact.isTouching; });
    ReportEnters();
}

// The comparison of bodies also keeps a collider from meeting itself when its own tree finds it.
bool TriggerSystem::CanMeet(const Collider2D& a, const Collider2D& b) const {
    // Two colliders without a body count as sharing one.
    return (a.trigger || b.trigger) && a._body.Get() != b._body.Get();
}

void TriggerSystem::FindContacts(Collider2D& collider) {
    const Vec2 travel = std::exchange(collider._travel, {});
    const bool isSwept = collider._body && collider._body->continuous && travel != Vec2{};
    const Rect bounds = collider._shape.Bounds();
    b2AABB reach = ToBox(bounds);
    // The search box covers both the start and the end of the way.
    if (isSwept) reach.Combine(ToBox(Rect::Around(bounds.Center() - travel, bounds.Size())));

    // What it only passed on the way must be left again in the next step, even if it stops here.
    collider._hasChanged = isSwept;
    const auto meet = [&](Collider2D& other) {
        if (!CanMeet(collider, other)) return;
        const bool overlaps = collider._shape.Overlaps(other._shape);
        // Two changed colliders find each other from both sides, so the pair is looked up in
        // either order and stored once.
        const auto known = std::ranges::find_if(_contacts, [&](const Contact& contact) {
            const auto [first, second] = contact.sides;
            return (first == &collider && second == &other) || (first == &other && second == &collider);
        });
        if (known != _contacts.end()) {
            // A second look from the other side must not take back a touch that the first one
            // found.
            known->isTouching |= overlaps;
            return;
        }
        const auto hit = isSwept ? collider._shape.HitOnTheWay(travel, other._shape) : std::nullopt;
        // An overlap without a hit on the way gets the fraction 0 and so sorts ahead of later
        // hits.
        if (overlaps || hit) _contacts.push_back({{&collider, &other}, hit.value_or(0)});
    };
    const std::uint32_t meets = Layers::Current().MeetsMask(collider._layer);
    for (std::size_t layer = 0; layer < _trees.size(); ++layer) {
        if ((meets >> layer & 1) != 0) ForEachNear(_trees[layer], reach, meet);
    }
}

// A callback may end any contact, so these two search afresh after each one.

void TriggerSystem::ReportEnters() {
    while (true) {
        const auto next = std::ranges::find_if(_contacts, [](const Contact& contact) { return contact.sidesTold < 2; });
        if (next == _contacts.end()) return;
        // Counted before the call, so a side that ends the contact inside its own callback is
        // still told of the exit.
        const int side = next->sidesTold++;
        Collider2D& own = *next->sides[side];
        Collider2D& other = *next->sides[1 - side];
        TellComponents(own.Object(), [&](Component& component) {
            // Checked for each component, because the one before may have switched either collider
            // off.
            if (own.IsLive() && other.IsLive()) component.OnTriggerEnter(other);
        });
    }
}

template <class IsOver>
void TriggerSystem::ReportExits(IsOver isOver) {
    while (true) {
        const auto next = std::ranges::find_if(_contacts, isOver);
        if (next == _contacts.end()) return;
        // Copied and erased first, because callbacks may change `_contacts` and must not find this
        // contact again.
        const Contact contact = *next;
        _contacts.erase(next);
        if (App::Current().IsQuitting()) continue;
        // Only sides that heard of the enter hear of the exit: with `sidesTold` at 1, that is side
        // 0 alone.
        for (int side = 0; side < contact.sidesTold; ++side) {
            TellComponents(contact.sides[side]->Object(),
                           [&](Component& component) { component.OnTriggerExit(*contact.sides[1 - side]); });
        }
    }
}

int TriggerSystem::Overlap(const Shape2D& shape, std::uint32_t layerMask, std::span<Collider2D*> hits) {
    const Rect bounds = shape.Bounds();
    std::size_t count = 0;
    _colliders.ForEach([&](Collider2D& collider) {
        if (count == hits.size() || (layerMask >> collider.Object().Layer() & 1) == 0) return;
        // Brings the collider up to date, so a query sees moves made since the last step. The
        // change stays marked for the next step, and nothing is reported here.
        Follow(collider);
        if (collider._shape.Bounds().Overlaps(bounds) && collider._shape.Overlaps(shape)) hits[count++] = &collider;
    });
    return static_cast<int>(count);
}

}  // namespace saltpaw
