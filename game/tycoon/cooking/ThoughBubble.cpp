/*
 * Scales a bubble in and out, and manages a cat's loan of one from the pool. BubbleHolder borrows
 * on the first Show and keeps the bubble until Hide, which starts the shrinking and lets go at
 * once; the bubble restores itself when the tween ends.
 */
#include "game/tycoon/cooking/ThoughBubble.h"

#include "engine/assets/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "game/shell/assets/FactoryManager.h"

namespace saltpaw {

void ThoughBubble::Describe(Fields& fields) {
    RecycleObject::Describe(fields);
    fields("iconRenderer", iconRenderer);
    fields("showEase", showEase);
}

void ThoughBubble::Restore() {
    _scalingHandle.Kill();
    RecycleObject::Restore();
}

void ThoughBubble::UpdateBubble(const Sprite* sprite) {
    Object().SetActive(true);
    Scale(0, 1);
    iconRenderer->sprite = sprite;
}

void ThoughBubble::DisableBubble() {
    Scale(1, 0);
    // Attached after Scale, which replaces the handle.
    _scalingHandle.OnComplete({this, &ThoughBubble::Restore});
}

void ThoughBubble::Scale(float from, float to) {
    // Killing a shrink also drops its callback, which would otherwise send a bubble that was just
    // shown again back to the pool.
    _scalingHandle.Kill();
    GetTransform().SetLocalScale(Vec3(from));
    _scalingHandle = Tween::Scale(GetTransform(), Vec3(to), showEase.duration).SetEase(showEase.customEase);
}

void BubbleHolder::Show(Transform& thinker, const Sprite* icon) {
    if (TryGetThoughBubble(thinker)) _bubble->UpdateBubble(icon);
}

void BubbleHolder::Hide() {
    if (_bubble) _bubble->DisableBubble();
    _bubble = nullptr;
}

bool BubbleHolder::TryGetThoughBubble(Transform& thinker) {
    if (_bubble) return true;
    _bubble = Pools().ThoughBubble.GetDefaultObject();
    if (!_bubble) return false;
    _bubble->GetTransform().SetParent(&thinker);
    _bubble->GetTransform().SetLocalPosition({});
    return true;
}

}  // namespace saltpaw
