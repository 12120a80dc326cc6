/*
 * Declares a pooled arrow with four looks, whose sprites are pointed to and not owned.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "framework/core/pool/RecycleObject.h"

namespace saltpaw {

class Sprite;
class SpriteRenderer;

// None has no sprite; ChangeArrowSprite logs an error for it.
enum class ArrowType { None, BigRed, BigYellow, SmallRed, SmallYellow };

/// An arrow that bobs over a place.
class PointerArrowController final : public RecycleObject {
public:
    void Describe(Fields& fields) override;
    void Restore() override;

    void ShowArrow(Vec3 position, ArrowType arrowType);
    void ChangeArrowSprite(ArrowType arrowType);

private:
    Ref<SpriteRenderer> arrow;
    // The local height that the bob reaches, starting from 0.
    float moveValue = 0.4f;
    float duration = 0.5f;
    const Sprite* bigRed = nullptr;
    const Sprite* bigYellow = nullptr;
    const Sprite* smallRed = nullptr;
    const Sprite* smallYellow = nullptr;
    Tween _arrowHandle;
};

}  // namespace saltpaw
