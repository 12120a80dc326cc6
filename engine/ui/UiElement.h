#pragma once

#include "engine/math/Color.h"
#include "engine/ui/UiRect.h"

namespace saltpaw {

class Canvas;
class DrawList;

/// What an object hands down to everything that is drawn on it and below it.
struct UiPaint {
    Color tint;
    Vec2 shift;  ///< In world space.
};

/// How an element treats a finger inside its rectangle.
enum class TouchRole {
    None,
    Catches,  ///< The touch ends here, unless something in front has caught it.
    Shields,  ///< Neither this object nor anything below it can be touched, inside its rectangle or outside.
};

/// The base of whatever takes part in a canvas. An object that has one and no `UiRect` fills its parent.
class UiElement : public Component {
public:
    UiRect& GetRect();
    /// The nearest one, on its object or above; null while it is not live.
    Canvas* GetCanvas() const;

    /// Changes the look of its object and all below it.
    virtual void Restyle(UiPaint& /*paint*/) {}
    /// The list's transform is the object's.
    virtual void Draw(DrawList& /*list*/, Color /*tint*/) {}
    /// Whether what is below its object shows, and can be touched, only inside the rectangle.
    virtual bool ClipsChildren() const { return false; }
    virtual TouchRole GetTouchRole() const { return TouchRole::None; }

protected:
    // Overrides of these call them too.
    void OnEnable() override;
    void OnDisable() override;
    void OnReparent() override;

private:
    friend class Canvas;
    void Join(Canvas* canvas);

    Ref<UiRect> _rect;
    Ref<Canvas> _canvas;
};

}  // namespace saltpaw
