#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

namespace saltpaw {

/// A trigger that passes on the comings and goings of the player alone.
class PlayerDetector final : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(Handler<Collider2D&> onTriggerEnter2D, Handler<Collider2D&> onTriggerExit2D);

    Ref<Collider2D> collider;

private:
    void OnTriggerEnter(Collider2D& other) override;
    void OnTriggerExit(Collider2D& other) override;

    Handler<Collider2D&> _onTriggerEnter2D;
    Handler<Collider2D&> _onTriggerExit2D;
};

}  // namespace saltpaw
