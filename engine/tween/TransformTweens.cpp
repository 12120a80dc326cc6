/*
 * Builds the tweens that move, turn, scale, punch or shake a `Transform`. Plain moves and scales
 * hand a getter and a setter to `Property`, while rotations and punches give `Drive` a function
 * that works out the pose from the start value and the progress. `Punch` and `Shake` are pure
 * functions of progress, so a step may be skipped or shown twice without harm. Each lambda holds
 * the target by reference, which is sound because the tween also gets it as its target and takes
 * no step once that has died.
 */
#include "engine/app/PerApp.h"
#include "engine/app/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace saltpaw {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;

// A type of its own, so that drawing a seed for a shake does not advance the random numbers the
// game uses.
struct ShakeSeeds : RandomSource {};

/// Moves along one axis, and leaves the others to whoever else moves the target.
template <class Get, class Set>
Tween MoveAlong(int axis, Transform& target, Get get, Set set, float to, float duration) {
    const auto read = [=](const Transform& moved) { return (moved.*get)()[axis]; };
    const auto write = [=](Transform& moved, float value) {
        // The position is read afresh at each step, so two tweens on different axes can run
        // together without undoing each other.
        Vec3 position = (moved.*get)();
        position[axis] = value;
        (moved.*set)(position);
    };
    return Tween::Property(target, read, write, to, duration);
}

Quat TurnTowards(Vec3 from, Vec3 to, float progress) {
    Vec3 turn;
    // The remainder lies between -180 and 180, which is the shorter way round. From 350 to 10 the
    // difference of -340 becomes a turn of 20, so the angle runs from -10 through 0 to 10.
    // Counting back from `to` makes the end exact, even when the start is a full turn off.
    for (int axis = 0; axis < 3; ++axis) turn[axis] = std::remainder(to[axis] - from[axis], 360.0f);
    return Euler(to - turn * (1 - progress));
}

// At 10 swings a second, 0.25 seconds give 2 whole swings. At least 1 is returned, because `Punch`
// and `Shake` divide by this number.
int SwingsIn(float duration, int vibrato) {
    return std::max(static_cast<int>(static_cast<float>(vibrato) * duration), 1);
}

/// Rises to 1 in its first swing, and dies away to exactly 0.
struct Punch {
    float operator()(float progress) const {
        if (progress >= 1) return 0;
        const auto count = static_cast<float>(swings);
        const float swing = std::sin(kPi * count * progress);
        // The first swing peaks at a progress of 0.5 / count, and the division makes the strength
        // exactly 1 there. With 2 swings the first peak comes at 0.25 with strength 1, and the
        // second at 0.75 with 0.25 / 0.75, a third, on the negative side, where `elasticity`
        // scales it too.
        const float strength = Clamp01((1 - progress) / (1 - 0.5f / count));
        return swing * strength * (swing < 0 ? Clamp01(elasticity) : 1);
    }

    int swings;
    float elasticity;
};

/// Zigzags through points that lie ever nearer to the origin, where it starts and ends.
struct Shake {
    Vec2 operator()(float progress) const {
        // There is one leg more than there are jolts, since the path also has to return to the
        // origin. At a progress of 1 both points of the `Lerp` lie past the last jolt and are
        // zero.
        const float step = Clamp01(progress) * static_cast<float>(jolts + 1);
        const int reached = static_cast<int>(step);
        return Lerp(Point(reached), Point(reached + 1), step - static_cast<float>(reached));
    }

    Vec2 Point(int jolt) const {
        if (jolt < 1 || jolt > jolts) return {};
        // Replaying the same seed from the start gives each jolt the same place in every frame,
        // with no state to keep. The cost grows with the number of the jolt.
        RandomSource random(seed);
        float degrees = random.Range(0.0f, 360.0f);
        for (int i = 1; i < jolt; ++i) degrees += 180 + random.Range(-randomness, randomness);
        // With 4 jolts the reaches are 1, 0.75, 0.5 and 0.25.
        const float reach = 1 - static_cast<float>(jolt - 1) / static_cast<float>(jolts);
        return Vec2(std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)) * reach;
    }

    int jolts;
    float randomness;
    std::uint64_t seed;
};

}  // namespace

Tween Tween::Move(Transform& target, Vec3 to, float duration) {
    return Property(target, &Transform::Position, &Transform::SetPosition, to, duration);
}

Tween Tween::MoveY(Transform& target, float to, float duration) {
    return MoveAlong(kY, target, &Transform::Position, &Transform::SetPosition, to, duration);
}

Tween Tween::LocalMove(Transform& target, Vec3 to, float duration) {
    return Property(target, &Transform::LocalPosition, &Transform::SetLocalPosition, to, duration);
}

Tween Tween::LocalMoveX(Transform& target, float to, float duration) {
    return MoveAlong(kX, target, &Transform::LocalPosition, &Transform::SetLocalPosition, to, duration);
}

Tween Tween::LocalMoveY(Transform& target, float to, float duration) {
    return MoveAlong(kY, target, &Transform::LocalPosition, &Transform::SetLocalPosition, to, duration);
}

Tween Tween::Scale(Transform& target, Vec3 to, float duration) {
    return Property(target, &Transform::LocalScale, &Transform::SetLocalScale, to, duration);
}

Tween Tween::Rotate(Transform& target, Vec3 degrees, float duration) {
    const auto show = [&target, degrees](Vec3 from, float t) { target.SetRotation(TurnTowards(from, degrees, t)); };
    return Drive([&target] { return EulerAngles(target.Rotation()); }, show, duration).SetTarget(target);
}

Tween Tween::LocalRotate(Transform& target, Vec3 degrees, float duration) {
    const auto show = [&target, degrees](Vec3 from, float t) {
        target.SetLocalRotation(TurnTowards(from, degrees, t));
    };
    return Drive([&target] { return EulerAngles(target.LocalRotation()); }, show, duration).SetTarget(target);
}

Tween Tween::PunchScale(Transform& target, Vec3 punch, float duration, int vibrato, float elasticity) {
    const Punch swing{SwingsIn(duration, vibrato), elasticity};
    const auto show = [&target, punch, swing](Vec3 rest, float t) { target.SetLocalScale(rest + punch * swing(t)); };
    // Linear, because `Punch` shapes the motion itself; another ease would shift its peaks and
    // stretch its swings.
    return Drive([&target] { return target.LocalScale(); }, show, duration).SetTarget(target).SetEase(Ease::Linear);
}

Tween Tween::PunchRotation(Transform& target, Vec3 degrees, float duration, int vibrato, float elasticity) {
    const Punch swing{SwingsIn(duration, vibrato), elasticity};
    const auto show = [&target, degrees, swing](Quat rest, float t) {
        target.SetLocalRotation(rest * Euler(degrees * swing(t)));
    };
    return Drive([&target] { return target.LocalRotation(); }, show, duration).SetTarget(target).SetEase(Ease::Linear);
}

Tween Tween::ShakePosition(Transform& target, float duration, float strength, int vibrato, float randomness) {
    const Shake shake{SwingsIn(duration, vibrato), randomness, PerApp<ShakeSeeds>().Next()};
    auto show = [&target, strength, shake, rest = target.LocalPosition(),
                 shown = target.LocalPosition()](float t) mutable {
        // A position other than the one last shown means that something else has placed the
        // target, and that place becomes the new centre. This also covers a move during the delay,
        // since `rest` is read when the shake is created and not when it starts.
        if (target.LocalPosition() != shown) rest = target.LocalPosition();
        shown = rest + ToVec3(shake(t) * strength);
        target.SetLocalPosition(shown);
    };
    return Value(0.0f, 1, duration, show).SetTarget(target).SetEase(Ease::Linear);
}

}  // namespace saltpaw
