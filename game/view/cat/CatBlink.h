#pragma once

#include "engine/scene/SceneObject.h"

namespace saltpaw {

class Sprite;
class SpriteRenderer;

/// Shows the lids in place of the eyes for a moment every few seconds, but only on a face whose eyes are `openEyes`.
class CatBlink final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override { ScheduleBlink(); }
    void OnUpdate() override;
    void ScheduleBlink();

    Ref<SpriteRenderer> eyes;
    Ref<SpriteRenderer> lids;
    const Sprite* openEyes = nullptr;
    double _blinkTime = 0;
};

}  // namespace saltpaw
