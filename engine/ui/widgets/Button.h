#pragma once

#include "engine/core/Event.h"
#include "engine/ui/widgets/Control.h"

namespace saltpaw {

class Sprite;

/// Raises `onClick` when it is tapped. While pressed, it is drawn `sink` pixels lower.
///
///     Button: {}
///     Button: {sink: 0, interactable: false, disabledSprite: ButtonGrey}  # for its own image, in place of the tint
class Button : public Control {
public:
    void Describe(Fields& fields) override;

    void Restyle(UiPaint& paint) override;
    void OnPointerClick(const Pointer& pointer) override;

    Event<> onClick;

protected:
    void OnCreate() override;

private:
    void OnInteractableChanged() override;

    float _sink = 8;
    const Sprite* _disabledSprite = nullptr;
    const Sprite* _normalSprite = nullptr;  ///< Kept while the other one shows.
};

}  // namespace saltpaw
