#pragma once

#include "engine/scene/SceneObject.h"

namespace saltpaw {

class SpriteRenderer;

/// A set-up aid that sizes a rock's unit collider to its sprite.
class RockColliderController final : public Component {
public:
    void Describe(Fields& fields) override;
    void UpdateCollider();

private:
    Ref<SpriteRenderer> rockRenderer;
    Ref<Transform> collider;
    Vec2 offset;
};

}  // namespace saltpaw
