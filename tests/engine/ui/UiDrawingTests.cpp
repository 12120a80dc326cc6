/*
 * Looks at the pixels and the cost of drawing the UI. Screenshots of simple coloured rectangles
 * show masks, fading, partial fills and button states, and sample points are picked close to an
 * edge so that a small error in an area changes the colour. The last test plays a lively scene and
 * counts its memory allocations.
 */
#include "engine/render/Graphics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Joystick.h"
#include "tests/support/Allocations.h"
#include "tests/support/UiTestApp.h"

namespace saltpaw {
namespace {

// The tolerance for a colour channel, wide enough for the rounding of eight bit colours.
constexpr float kShade = 0.02f;

TEST(UiDrawing, ClipsFillsAndFadesInHierarchyOrder) {
    UiTestApp app;
    app.Show("components: {Image: {color: '#000000'}}");
    app.Show(R"(
components: {UiRect: {anchor: BottomLeft, size: 200}, RectMask: {}, CanvasGroup: {alpha: 0.5}}
children: [{components: {UiRect: {size: 400}, Image: {color: '#FF0000'}}}])");
    app.Show("components: {UiRect: {size: 200}, Image: {color: '#0000FF'}}");
    app.Show("components: {UiRect: {size: 200}, Image: {color: '#00FF00', fill: FromBottom, fillAmount: 0.25}}");

    const Picture screen = Graphics::Current().Screenshot();
    // The red image reaches from -100 to 300, so x = 210 would be red without the mask that ends
    // at 200. Inside it, half of the red is laid over black.
    EXPECT_NEAR(screen.At(190, 100).r, 0.5f, kShade);
    EXPECT_NEAR(screen.At(210, 100).r, 0, kShade);
    // The green image comes later and covers the blue one, but a quarter of 200 fills only 860 to
    // 910.
    EXPECT_NEAR(screen.At(540, 900).g, 1, kShade);
    EXPECT_NEAR(screen.At(540, 920).b, 1, kShade);
}

TEST(UiDrawing, AButtonSinksWhilePressedAndDimsWhileDisabled) {
    UiTestApp app;
    app.Show("components: {Image: {color: '#000000'}}");
    app.Show("{name: B, components: {UiRect: {size: 200}, Image: {}, Button: {disabledColor: '#808080'}}}");
    // Just 4 pixels below the button's top edge at 1060, so even a slight shrinking uncovers the
    // black behind it.
    const auto brightnessNearTop = [] { return Graphics::Current().Screenshot().At(540, 1056).r; };
    EXPECT_NEAR(brightnessNearTop(), 1, kShade);

    app.finger.Press({540, 960});
    app.Step();
    EXPECT_NEAR(brightnessNearTop(), 0, kShade);

    app.At<Button>("B").SetInteractable(false);
    // The finger is still down. Grey instead of black shows that a disabled button returns to its
    // full size and only dims.
    EXPECT_NEAR(brightnessNearTop(), 0.5f, kShade);
}

TEST(UiDrawing, ASteadyFrameAllocatesNothing) {
    UiTestApp app;
    Joystick& stick = *app.Show("template: Widgets/Joystick").GetComponent<Joystick>();
    app.Show(R"(
name: View
components: {UiRect: {size: 300}, ScrollView: {content: Row}}
children:
  - name: Row
    components: {UiRect: {anchor: Stretch}, HorizontalLayout: {}}
    children:
      - {name: Depth, components: {Text: {outline: true}, SizeFitter: {width: true}}}
      - {components: {UiRect: {}, Image: {sprite: JoystickKnob}, Button: {}}})");
    Text& depth = app.At<Text>("View/Row/Depth");
    const auto play = [&] {
        for (int frame = 0; frame < 20; ++frame) {
            app.finger.Steer(stick, {frame % 2, 0});
            depth.SetText(frame % 2 ? "9.9m" : "10.0m");
            app.Step();
            Graphics::Current().Record({1080, 1920});
        }
    };
    // The first run lets whatever allocates once do so. The same frames are then counted, with the
    // text and its fitted width changing each time, so a repeated layout may not allocate either.
    play();
    EXPECT_EQ(CountAllocations(play), 0u);
}

}  // namespace
}  // namespace saltpaw
