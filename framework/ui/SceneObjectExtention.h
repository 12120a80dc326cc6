#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/CompositeFormat.h"

namespace saltpaw {

class Button;
class CanvasGroup;
class Drawable;
class Graphic;
class Image;
class Slider;
class Sprite;
class SpriteRenderer;
class Text;
class WorldText;

/// Setters and getters that put up with a target that is not there: they do nothing, or give null or false. A `Ref`
/// serves as the target. The namespace is inline, so its name may be left out.
inline namespace SceneObjectExtention {

void SafeSetActive(SceneObject* target, bool isActive);
void SafeSetActive(const Transform* target, bool isActive);
void SafeSetActive(const Component* target, bool isActive);

/// The object's own switch.
bool IsSafeActive(const SceneObject* target);
bool IsSafeActive(const Transform* target);

Transform* SafeGetParent(const SceneObject* target);
Transform* SafeGetParent(const Transform* target);
Transform* SafeGetParent(const Component* target);

/// Keeps the world pose.
void SafeSetParent(const Component* component, Transform* parent);

void SafeSprite(SpriteRenderer* target, const Sprite* sprite);
void SafeSprite(Image* target, const Sprite* sprite);
void SafeSortingOrder(Drawable* renderer, int order);

void SafeText(Text* target, std::string_view text);
void SafeText(WorldText* target, std::string_view text);

void SafeColor(Graphic* target, Color color);
void SafeColor(WorldText* target, Color color);

void SafeFillAmount(Image* image, float value);
void SafeSliderValue(Slider* slider, float value);
void SafeInteractable(Button* button, bool value);
void SafeAlpha(CanvasGroup* group, float value);

/// `CompositeFormat`, except that a failure is logged and gives an empty text.
std::string SafeStringFormat(std::string_view msg, std::span<const FormatArgument> objs);

template <std::convertible_to<FormatArgument>... Objects>
std::string SafeStringFormat(std::string_view msg, const Objects&... objs) {
    return SafeStringFormat(msg, std::array<FormatArgument, sizeof...(objs)>{objs...});
}

template <class Target, class... Objects>
void SafeTextFormat(const Target& mesh, std::string_view text, const Objects&... objs) {
    if (mesh) SafeText(mesh, SafeStringFormat(text, objs...));
}

}  // namespace SceneObjectExtention
}  // namespace saltpaw
