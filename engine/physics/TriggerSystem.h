#pragma once

#include <box2d/b2_dynamic_tree.h>

#include <deque>
#include <span>
#include <vector>

#include "engine/physics/Collider2D.h"

namespace saltpaw {

/// Knows the live colliders and which of them touch. A step looks only around those that have changed.
class TriggerSystem {
public:
    TriggerSystem();

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);

    /// Fills `hits` with the colliders on those layers that overlap the shape now, the longest live first.
    int Overlap(const Shape2D& shape, std::uint32_t layerMask, std::span<Collider2D*> hits);

private:
    struct Contact {
        Collider2D* sides[2];
        float fraction;  ///< How far into the step they met.
        bool isTouching = true;
        int sidesTold = 0;
    };

    void Step();
    /// Brings the collider's shape and its place in the tree up to date.
    void Follow(Collider2D& collider);
    void FindContacts(Collider2D& collider);
    bool CanMeet(const Collider2D& a, const Collider2D& b) const;
    void ReportEnters();
    /// Forgets the contacts that `isOver` picks, and tells the sides that heard of them.
    template <class IsOver>
    void ReportExits(IsOver isOver);

    b2DynamicTree& TreeOf(int layer);

    /// One for each layer in use, so that a crowd whose members never meet never looks at itself.
    std::deque<b2DynamicTree> _trees;
    ActiveList<Collider2D> _colliders;
    std::vector<Contact> _contacts;
    std::vector<Collider2D*> _changed;
    std::uint64_t _nextSerial = 0;
};

}  // namespace saltpaw
