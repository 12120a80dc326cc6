#pragma once

#include "engine/tween/Tween.h"

namespace saltpaw {

class Fields;

/// The tween pieces of the utility library.
namespace Pimble {

struct PunchScaleInfo {
    void Describe(Fields& fields);
    Tween Play(Transform& target) const;

    float duration = 0.5f;
    Vec3 punch{1, 1, 1};
    int vibrato = 10;
    int elasticity = 1;
};

struct DOShakeInfo {
    void Describe(Fields& fields);
    Tween Play(Transform& target) const;

    float duration = 0.3f;
    float strength = 1;
    int vibrato = 10;
    float randomness = 90;
};

/// How long a tween takes and how it eases; linear unless the template says otherwise.
struct CustomEase {
    CustomEase() = default;
    explicit CustomEase(float seconds) : duration(seconds) {}

    void Describe(Fields& fields);

    float duration = 0;
    Curve customEase;
};

inline bool IsTweenActive(const Tween& tween) {
    return tween.IsActive();
}

/// Makes `childObject` jump while `targetParent` carries it towards `destPosition` over the navigation mesh. A parent
/// without an agent gets one for the length of the jump.
Tween AppearLikeFountain(Transform& childObject, Transform& targetParent, Vec3 destPosition, float duration,
                         float jumpHeight, const Curve& jumpEase);

}  // namespace Pimble
}  // namespace saltpaw
