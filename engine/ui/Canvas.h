#pragma once

#include <span>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/ui/UiElement.h"

namespace saltpaw {

enum class CanvasMode { Screen, World };

/// Draws the interface elements on and below its object, in hierarchy order, and finds the one under a finger.
///
///     Canvas: {sortingOrder: 10}                    # over the world; a higher order is in front
///     Canvas: {mode: World, sortingLayer: Overlay}  # in the world; its object is scaled to 96 px a unit
///
/// A screen canvas scales 1080 x 1920 to fit the screen and grows along the side that has room to spare. A canvas
/// below another keeps its place in that one, and only has its own turn in the order; groups and clips above it do
/// not reach into it.
class Canvas final : public Drawable {
public:
    static constexpr Vec2 kReferenceSize{1080, 1920};

    /// Pixels of the screen to one of a screen canvas.
    static float ScreenScale();

    void Describe(Fields& fields) override;

    bool IsOnScreen() const override { return _mode == CanvasMode::Screen; }
    void Draw(DrawList& list) override;

    /// Where a point of the screen lies in the world space of its elements.
    Vec2 ScreenToWorld(Vec2 point) const;
    Vec2 WorldToScreen(Vec2 point) const;

    /// The frontmost object that catches a touch at that point of the screen.
    SceneObject* Raycast(Vec2 point);

    /// Among the canvases of one mode, the highest is asked first.
    int TouchPriority() const;

private:
    friend class UiElement;
    friend class UiSystem;

    /// An object with live elements. What is below it follows it in the list, up to `end`.
    struct Node {
        Ref<UiRect> rect;
        std::size_t firstElement, endElement, end;
        bool clips;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnReparent() override;

    void FitScreen();
    void Refresh();
    void Collect(const SceneObject& object);
    std::span<UiElement* const> ElementsOf(const Node& node) const;
    void DrawNodes(DrawList& list, std::size_t begin, std::size_t end, const UiPaint& inherited) const;

    CanvasMode _mode = CanvasMode::Screen;
    std::vector<Node> _nodes;
    std::vector<UiElement*> _elements;
    bool _isStale = true;
    ActiveList<Canvas>::Entry _entry;
};

}  // namespace saltpaw
