/*
 * Runs the interface in two phases of the frame: the input phase routes touches, and the layout
 * phase arranges stale layouts until none is left. Both first refit the canvases if the screen
 * size has changed, so touches and layouts work with current sizes. A raycast asks the active
 * canvases and keeps the hit of the frontmost one, by a ranking that falls back on the order of
 * the hierarchy.
 */
#include "engine/ui/UiSystem.h"

#include <tuple>

#include "engine/app/App.h"
#include "engine/app/Log.h"
#include "engine/app/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayout.h"
#include "engine/ui/layout/SizeFitter.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Joystick.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"

namespace saltpaw {
namespace {

/// Each round carries a change one level up or down, so only layouts that feed on one another get this far.
constexpr int kMaxLayoutRounds = 64;

/// Whether `a` comes later than `b` in a depth-first walk of the tree.
bool ComesLater(const Transform& a, const Transform& b) {
    // A parent comes before what is below it, so these two cases need no sibling order.
    if (b.IsChildOf(a)) return false;
    if (a.IsChildOf(b)) return true;
    // Both sides climb until they are siblings under the nearest shared ancestor, or roots without
    // one; their sibling indices then decide.
    const Transform* branchA = &a;
    while (branchA->Parent() && !b.IsChildOf(*branchA->Parent())) branchA = branchA->Parent();
    const Transform* branchB = &b;
    while (branchB->Parent() != branchA->Parent()) branchB = branchB->Parent();
    return branchA->SiblingIndex() > branchB->SiblingIndex();
}

bool IsInFront(const Canvas& a, const Canvas& b) {
    const auto rank = [](const Canvas& canvas) {
        // The sorting layer counts only between world canvases, so screen canvases all get the
        // same one here.
        const SortingLayer layer = canvas.IsOnScreen() ? SortingLayer::Default : canvas.sortingLayer;
        // Compared from left to right: a screen canvas beats any world canvas, and the sorting
        // order matters only when all before it is equal.
        return std::tuple(canvas.IsOnScreen(), layer, canvas.TouchPriority(), canvas.sortingOrder);
    };
    return rank(a) != rank(b) ? rank(a) > rank(b) : ComesLater(a.GetTransform(), b.GetTransform());
}

}  // namespace

UiSystem::UiSystem() {
    App::Current().OnPhase(FramePhase::Input, [this] {
        FollowScreen();
        for (const Touch& touch : Input::Current().Touches()) _touches.Route(touch);
    });
    App::Current().OnPhase(FramePhase::UiLayout, {this, &UiSystem::UpdateLayout});
}

SceneObject* UiSystem::Raycast(Vec2 point) {
    const Canvas* front = nullptr;
    SceneObject* caught = nullptr;
    _canvases.ForEach([&](Canvas& canvas) {
        SceneObject* candidate = canvas.Raycast(point);
        // Only canvases that caught something compete, so one in front with nothing at the point
        // lets the touch through to those behind.
        if (!candidate || (front && !IsInFront(canvas, *front))) return;
        front = &canvas;
        caught = candidate;
    });
    return caught;
}

void UiSystem::UpdateLayout() {
    FollowScreen();
    for (int round = 0; !_staleLayouts.IsEmpty(); ++round) {
        _staleLayouts.ForEach([round](LayoutController& controller) {
            // Leaves before arranging, so that a change made during the work can list it again for
            // another round.
            controller._staleEntry.Leave();
            // Rounds 0 to 63 arrange. After that, what is still listed is only taken off and
            // reported, which lets the loop end.
            if (round < kMaxLayoutRounds) return controller.Arrange(UiRect::Of(controller.Object()));
            Log::Error("The layout of {} does not settle", controller.GetTransform().Path());
        });
    }
}

void UiSystem::FollowScreen() {
    const Vec2 size = Screen::Current().Size();
    if (std::exchange(_screenSize, size) != size) _canvases.ForEach([](Canvas& canvas) { canvas.FitScreen(); });
}

void RegisterUiComponents(ComponentRegistry& registry) {
    registry.Add<UiRect, Canvas, CanvasGroup, RectMask, Image, Text>();
    registry.Add<HorizontalLayout, VerticalLayout, GridLayout, LayoutElement, SizeFitter>();
    registry.Add<Button, Toggle, ToggleGroup, Slider, ScrollView, Joystick>();
}

}  // namespace saltpaw
