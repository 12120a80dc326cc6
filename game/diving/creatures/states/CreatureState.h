#pragma once

#include "engine/math/Math.h"
#include "game/ai/BaseFsm.h"

namespace saltpaw {

class EnemyController;

namespace Enemy::AI {

/// What the states of a sea creature know about the cat, and how they swim.
class CreatureState : public BaseFsm<EnemyController> {
protected:
    Vec3 Position() const;
    float DistanceToCat() const;
    Vec2 DirectionToCat() const;

    /// Whether it notices the cat, which it never does outside the dive.
    bool IsEngaged() const;
    /// Whether a chase or a flight goes on. It always does while `IsEngaged`, whatever the creature's row says.
    bool IsStillEngaged() const;

    /// One frame's way at its agent's speed, facing it. A creature that only moves sideways keeps its height.
    void Swim(Vec2 direction);
    /// One frame's way at that velocity, without turning.
    void Push(Vec2 velocity);
    void SetSpeedFactor(float factor);
};

}  // namespace Enemy::AI
}  // namespace saltpaw
