/*
 * Each function tests its target and then passes on one call or assignment, so callers need no
 * null checks of their own. Overloads give objects, transforms and components, and interface and
 * world versions of text and sprites, the same calls. Formatting is guarded in another way, by
 * catching what `CompositeFormat` throws.
 */
#include "framework/ui/SceneObjectExtention.h"

#include <stdexcept>

#include "engine/app/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/text/WorldText.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"

namespace saltpaw::inline SceneObjectExtention {

void SafeSetActive(SceneObject* target, bool isActive) {
    if (target) target->SetActive(isActive);
}

void SafeSetActive(const Transform* target, bool isActive) {
    if (target) target->Object().SetActive(isActive);
}

void SafeSetActive(const Component* target, bool isActive) {
    if (target) target->Object().SetActive(isActive);
}

bool IsSafeActive(const SceneObject* target) {
    // A missing target and a switched-off one both give false, so the answer cannot tell them
    // apart.
    return target && target->IsActive();
}

bool IsSafeActive(const Transform* target) {
    return target && target->Object().IsActive();
}

Transform* SafeGetParent(const SceneObject* target) {
    return target ? target->GetTransform().Parent() : nullptr;
}

Transform* SafeGetParent(const Transform* target) {
    return target ? target->Parent() : nullptr;
}

Transform* SafeGetParent(const Component* target) {
    return target ? target->GetTransform().Parent() : nullptr;
}

void SafeSetParent(const Component* component, Transform* parent) {
    // Only the component is tested; a null parent goes on to `SetParent` as it is.
    if (component) component->GetTransform().SetParent(parent);
}

void SafeSprite(SpriteRenderer* target, const Sprite* sprite) {
    // A null sprite is assigned like any other and replaces the old one.
    if (target) target->sprite = sprite;
}

void SafeSprite(Image* target, const Sprite* sprite) {
    if (target) target->SetSprite(sprite);
}

void SafeSortingOrder(Drawable* renderer, int order) {
    if (renderer) renderer->sortingOrder = order;
}

void SafeText(Text* target, std::string_view text) {
    if (target) target->SetText(text);
}

void SafeText(WorldText* target, std::string_view text) {
    if (target) target->SetText(text);
}

void SafeColor(Graphic* target, Color color) {
    if (target) target->SetColor(color);
}

void SafeColor(WorldText* target, Color color) {
    if (target) target->color = color;
}

void SafeFillAmount(Image* image, float value) {
    if (image) image->SetFillAmount(value);
}

void SafeSliderValue(Slider* slider, float value) {
    if (slider) slider->SetValue(value);
}

void SafeInteractable(Button* button, bool value) {
    if (button) button->SetInteractable(value);
}

void SafeAlpha(CanvasGroup* group, float value) {
    if (group) group->SetAlpha(value);
}

// Only the format text is logged, not the arguments. Through `SafeTextFormat` the empty result
// still reaches the target, so after a failure a label is set to empty text and does not keep what
// it showed before.
std::string SafeStringFormat(std::string_view msg, std::span<const FormatArgument> objs) {
    try {
        return CompositeFormat(msg, objs);
    } catch (const std::exception&) {
        Log::Error("SafeStringFormat : {}", msg);
        return {};
    }
}

}  // namespace saltpaw::inline SceneObjectExtention
