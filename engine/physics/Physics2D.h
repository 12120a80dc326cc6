#pragma once

#include <cstdint>
#include <span>

#include "engine/physics/Collider2D.h"

/// Queries for the live colliders, triggers included, that overlap an area right now. `layerMask` has one bit for each
/// layer to look at. They fill `hits` as far as it goes, in the order in which the colliders went live, and give the
/// count. They allocate nothing.
namespace saltpaw::Physics2D {

int OverlapCircle(Vec2 center, float radius, std::uint32_t layerMask, std::span<Collider2D*> hits);
int OverlapBox(Vec2 center, Vec2 size, float degrees, std::uint32_t layerMask, std::span<Collider2D*> hits);

}  // namespace saltpaw::Physics2D
