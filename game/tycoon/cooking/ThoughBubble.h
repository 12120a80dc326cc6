#pragma once

#include "framework/core/PimbleTween.h"
#include "framework/core/pool/RecycleObject.h"

namespace saltpaw {

class Sprite;
class SpriteRenderer;

/// What a cat is thinking of. Its origin belongs at the cat's feet.
class ThoughBubble final : public RecycleObject {
public:
    void Describe(Fields& fields) override;
    void Restore() override;

    /// Pops in with that icon, also in the middle of shrinking away.
    void UpdateBubble(const Sprite* sprite);
    /// Shrinks away, and then goes back to its pool. Its holder forgets it.
    void DisableBubble();

private:
    void Scale(float from, float to);

    Ref<SpriteRenderer> iconRenderer;
    Pimble::CustomEase showEase;
    Tween _scalingHandle;
};

/// A cat's hold on a bubble, which it borrows from the pool for as long as it has something to show.
class BubbleHolder {
public:
    /// Shows nothing when the pool has no bubble.
    void Show(Transform& thinker, const Sprite* icon);
    void Hide();

private:
    bool TryGetThoughBubble(Transform& thinker);

    Lease<ThoughBubble> _bubble;
};

}  // namespace saltpaw
