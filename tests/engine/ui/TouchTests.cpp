/*
 * Sends fingers through the UI and checks which widget reacts, from plain buttons to scroll views
 * and joysticks. The fixture is the test app itself, so tests call Show, Step and At directly and
 * steer its finger, whose touches reach the widgets through the input queue. Buttons made by the
 * fixture's helpers add to one shared click counter, which also proves that a gesture clicked
 * nothing.
 */
#include "engine/app/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Joystick.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "tests/support/UiTestApp.h"

namespace saltpaw {
namespace {

// The middle of the 1080 by 1920 screen, where a widget without an anchor is centred.
constexpr Vec2 kMiddle{540, 960};

// Both bases have a member named Run, the one in testing::Test being private, so the name would be
// ambiguous without the using declaration.
class Touching : public testing::Test, public UiTestApp {
protected:
    using TestApp::Run;

    // The button covers 440 to 640 across and 860 to 1060 up, which the drags in the tests rely
    // on.
    Button& ShowButton() {
        Button& button = *Show("{name: Button, components: {UiRect: {size: 200}, Button: {}}}").GetComponent<Button>();
        button.onClick += [this] { ++clicks; };
        return button;
    }

    /// A view of 400 onto ten buttons of 100.
    ScrollView& ShowList() {
        Show(R"(
name: View
components: {UiRect: {size: 400}, ScrollView: {content: Rows}}
children:
  - name: Rows
    components: {UiRect: {anchor: StretchTop}, VerticalLayout: {stretch: true}, SizeFitter: {height: true}})");
        for (int i = 0; i < 10; ++i) {
            const std::string row =
                fmt::format("{{name: R{}, components: {{UiRect: {{size: 100}}, Button: {{}}}}}}", i);
            Spawn(row, &At<UiRect>("View/Rows").GetTransform()).GetComponent<Button>()->onClick += [this] { ++clicks; };
        }
        // The rows get their places from the layout, so a frame has to pass before a finger can
        // aim at them. They are then 1000 high in a view of 400, which leaves 600 to scroll.
        Step();
        return At<ScrollView>("View");
    }

    // Rows hangs from the top edge of the view, so this is 0 at the start and grows to 600 as the
    // content moves up.
    float Scrolled() const { return At<UiRect>("View/Rows").AnchoredPosition().y; }

    int clicks = 0;
};

TEST_F(Touching, AButtonClicksOnlyWhenLiftedOverIt) {
    Button& button = ShowButton();
    finger.Tap(button);
    // The finger moves, but 600 is still short of the right edge at 640, so this counts as a click
    // as well.
    finger.Drag(kMiddle, kMiddle + Vec2(60, 0));
    EXPECT_EQ(clicks, 2);

    // Neither leaving the button before lifting nor coming in from outside may click: the touch
    // has to begin and end on it. A cancelled touch must also clear the pressed state.
    finger.Drag(kMiddle, {100, 100});
    finger.Drag({100, 100}, kMiddle);
    Input::Current().Send({TouchPhase::Down, kMiddle});
    Input::Current().Send({TouchPhase::Cancelled, kMiddle});
    Step();
    EXPECT_FALSE(button.IsPressed());
    button.SetInteractable(false);
    finger.Tap(button);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Touching, AButtonMayGoAwayUnderTheFinger) {
    Button& button = ShowButton();
    finger.Press(kMiddle);
    Step();
    EXPECT_TRUE(button.IsPressed());
    // The button dies while it holds the touch. The move and the lift that follow must find nobody
    // to tell, and may not reach the dead object.
    button.Object().Destroy();
    Step();
    finger.MoveTo(kMiddle + 1.0f);
    finger.Lift();
    Step();
    EXPECT_EQ(clicks, 0);
}

TEST_F(Touching, TheFrontmostCatcherGetsTheTouch) {
    Button& button = ShowButton();
    SceneObject& cover = Show("{name: Cover, components: {Image: {}, CanvasGroup: {}}}");
    // An image lets touches through unless it is told to block them, and a group that isn't
    // touchable takes that back for everything in it.
    EXPECT_TRUE(Finger::CanReach(button));
    At<Image>("Cover").SetBlocksTouch(true);
    EXPECT_FALSE(Finger::CanReach(button));
    At<CanvasGroup>("Cover").SetTouchable(false);
    EXPECT_TRUE(Finger::CanReach(button));
    At<CanvasGroup>("Cover").SetTouchable(true);
    // As the first sibling the cover lies behind the button, although it still blocks touches.
    cover.GetTransform().SetSiblingIndex(0);
    EXPECT_TRUE(Finger::CanReach(button));

    // Between canvases the sorting order decides first, so -1 stays behind even though it was
    // spawned last. With equal orders the later sibling lies in front, until it is moved to index
    // 0.
    Spawn("components: {Canvas: {sortingOrder: -1}, Image: {blocksTouch: true}}");
    EXPECT_TRUE(Finger::CanReach(button));
    SceneObject& later = Spawn("components: {Canvas: {}, Image: {blocksTouch: true}}");
    EXPECT_FALSE(Finger::CanReach(button));
    later.GetTransform().SetSiblingIndex(0);
    EXPECT_TRUE(Finger::CanReach(button));
}

TEST_F(Touching, AWorldCanvasIsTouchedThroughTheCamera) {
    Spawn("{position: [10, 0, -10], components: {Camera: {orthographicSize: 10}}}");
    SceneObject& sign =
        Spawn("{position: [12, 0], components: {UiRect: {size: 96}, Canvas: {mode: World}, Button: {}}}");
    // The camera shows 2 * 10 units over 1920 pixels, which makes 96 pixels a unit. The sign is 12
    // - 10 = 2 units to the right, hence 192. Points 40 and 56 pixels beyond that lie on either
    // side of its edge.
    EXPECT_EQ(UiSystem::Current().Raycast(kMiddle + Vec2(192 + 40, 0)), &sign);
    EXPECT_EQ(UiSystem::Current().Raycast(kMiddle + Vec2(192 + 56, 0)), nullptr);
}

TEST_F(Touching, OneToggleOfAGroupStaysOn) {
    Show(R"(
name: Tabs
components: {ToggleGroup: {}, HorizontalLayout: {}}
children:
  - {name: A, components: {UiRect: {size: 200}, Toggle: {isOn: true}}}
  - {name: B, components: {UiRect: {size: 200}, Toggle: {onObject: Tick}}, children: [{name: Tick}]})");
    std::string heard;
    At<Toggle>("Tabs/A").onValueChanged += [&](bool isOn) { heard += isOn ? 'A' : 'a'; };
    At<Toggle>("Tabs/B").onValueChanged += [&](bool isOn) { heard += isOn ? 'B' : 'b'; };
    const SceneObject& tick = canvas.GetTransform().Find("Tabs/B/Tick")->Object();
    EXPECT_FALSE(tick.IsActive());

    finger.Tap(At<Toggle>("Tabs/B"));
    finger.Tap(At<Toggle>("Tabs/B"));
    // The first tap turns A off before it turns B on. The second tap finds B as the only one on,
    // so it changes nothing and no one is told.
    EXPECT_EQ(heard, "aB");
    EXPECT_TRUE(tick.IsActive());
}

TEST_F(Touching, ASliderFollowsTheFinger) {
    Show(R"(
name: Slider
components: {UiRect: {size: [400, 100]}, Slider: {max: 10, wholeNumbers: true, fill: Fill, handle: Knob}}
children: [{name: Fill, components: {Image: {}}}, {name: Knob, components: {UiRect: {size: 100}}}])");
    // The slider runs from 340 to 740, so 655 means 315 / 400 * 10 = 7.875, rounded to 8. The
    // finger ends far above the slider, but it keeps hold of it and only the horizontal part
    // counts. The knob sits at the rounded value, 340 + 320 = 660, and not under the finger.
    finger.Drag(kMiddle, kMiddle + Vec2(115, 500));
    EXPECT_EQ(At<Slider>("Slider").Value(), 8);
    EXPECT_FLOAT_EQ(At<Image>("Slider/Fill").FillAmount(), 0.8f);
    EXPECT_TRUE(Covers("Slider/Knob", {610, 910, 100, 100}));
}

TEST_F(Touching, ADragScrollsAndClicksNothing) {
    ScrollView& view = ShowList();
    // R5 starts 500 below the top of the content, outside the 400 that the view shows.
    EXPECT_FALSE(Finger::CanReach(At<Button>("View/Rows/R5")));
    finger.Drag(kMiddle, kMiddle + Vec2(0, 330), 11);
    // Leaves time for a glide, so the 300 are where the content rests. That is half of the 600 it
    // can scroll.
    Run(1);
    EXPECT_NEAR(Scrolled(), 300, 0.1f);  // The first 30 pixels made it a drag.
    EXPECT_NEAR(view.NormalizedPosition(), 0.5f, 1e-3f);
    EXPECT_EQ(clicks, 0);

    ASSERT_TRUE(finger.ScrollTo(At<Button>("View/Rows/R9")));
    finger.Tap(At<Button>("View/Rows/R9"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Touching, AFlingGlidesUntilAFingerStopsIt) {
    ShowList();
    // With the game's time stopped the list has to glide all the same, as it would in a paused
    // game.
    Time::SetScale(0);
    finger.Fling(kMiddle, kMiddle + Vec2(0, 150));
    const float letGo = Scrolled();
    Step(10);
    const float caught = Scrolled();
    EXPECT_GT(caught, letGo + 80);

    // This tap lands on a row's button, but it only stops the glide: the content stays where it
    // was caught and nothing is clicked.
    finger.Tap(kMiddle);
    Step(30);
    EXPECT_EQ(Scrolled(), caught);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Touching, ContentSpringsBackFromBeyondItsEnds) {
    ShowList();
    finger.Drag(kMiddle, kMiddle - Vec2(0, 600));
    // The content gives way beyond its end but resists, so 600 of pulling moves it by less than
    // 400. Afterwards it returns to exactly 0.
    EXPECT_LT(Scrolled(), -50);
    EXPECT_GT(Scrolled(), -400);
    Run(1);
    EXPECT_EQ(Scrolled(), 0);

    finger.Fling(kMiddle, kMiddle + Vec2(0, 500));
    Run(2);
    EXPECT_EQ(Scrolled(), 600);

    // Two rows of 100 are less than the view of 400, so there is nothing left to scroll and the
    // content has to come back from 600.
    for (int i = 2; i < 10; ++i) At<Button>(fmt::format("View/Rows/R{}", i)).Object().SetActive(false);
    Run(1);
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(Touching, TheJoystickFloatsToOneFingerWhileAnotherTaps) {
    Joystick& stick = *Show("{name: Stick, template: Widgets/Joystick}").GetComponent<Joystick>();
    Button& button = ShowButton();
    EXPECT_FALSE(At<Image>("Stick/Ring").IsLive());

    finger.Press({200, 300});
    finger.MoveTo({200 + stick.Radius() / 2, 300});
    Step();
    EXPECT_EQ(stick.Direction(), Vec2(0.5f, 0));
    // The ring appears around the point of the touch, and the direction is measured from there:
    // half a radius gives 0.5.
    EXPECT_EQ(Finger::PointOf(At<Image>("Stick/Ring")), Vec2(200, 300));

    Finger other(1);
    // The second finger works on its own. Neither its tap nor its drag over free space may take
    // over the stick.
    other.Tap(button);
    other.Drag({900, 300}, {900, 600});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(stick.Direction(), Vec2(0.5f, 0));

    // Far beyond the radius the direction keeps a length of 1.
    finger.MoveTo({200, 1500});
    Step();
    EXPECT_EQ(stick.Direction(), Vec2(0, 1));
    finger.Lift();
    Step();
    EXPECT_EQ(stick.Direction(), Vec2(0));
}

TEST_F(Touching, AJoystickThatWasReleasedOrHiddenWaitsForANewTouch) {
    Joystick& stick = *Show("template: Widgets/Joystick").GetComponent<Joystick>();
    for (const bool byHiding : {false, true}) {
        ASSERT_TRUE(finger.Steer(stick, {-1, 0}));
        Step();
        EXPECT_EQ(stick.Direction(), Vec2(-1, 0));

        byHiding ? stick.Object().SetActive(false) : stick.Release();
        // Only matters in the round that hid the stick. The finger is still down in both rounds,
        // and its next move must not be taken for a new touch.
        stick.Object().SetActive(true);
        finger.MoveTo({0, 0});
        Step();
        EXPECT_EQ(stick.Direction(), Vec2(0));
    }
}

}  // namespace
}  // namespace saltpaw
