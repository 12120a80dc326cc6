/*
 * Drives a real window on a virtual desktop with mouse input from the xdotool program. A coroutine
 * sends the drag and watches the joystick while the window runs its frames, then asks the app to
 * quit so that Run returns. A second test leaves the desktop unstarted and expects a clear error.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/app/Time.h"
#include "engine/device/Window.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/widgets/Joystick.h"
#include "tests/engine/render/Studio.h"
#include "tests/support/VirtualDesktop.h"

namespace saltpaw {
namespace {

struct Desktop : testing::Test {
    VirtualDesktop desktop;
};

Task<> DragUpAndLeft(const Joystick* joystick) {
    constexpr double kPatience = 20;
    // Bounds both waits, so that lost input fails an expectation instead of hanging the test.
    const auto isOverdue = [] { return Time::Now() > kPatience; };
    co_await NextFrame();
    EXPECT_EQ(std::system("xdotool mousemove 400 300 sleep 0.1 mousedown 1 mousemove 220 60"), 0);
    while (Length(joystick->Direction()) == 0 && !isOverdue()) co_await NextFrame();
    // The drag goes 180 left and 240 up, a length of 300, which gives (-0.6, 0.8) with y pointing
    // up.
    EXPECT_LT(Distance(joystick->Direction(), Vec2(-0.6f, 0.8f)), 0.01f);

    EXPECT_EQ(std::system("xdotool mouseup 1"), 0);
    while (joystick->IsHeld() && !isOverdue()) co_await NextFrame();
    EXPECT_FALSE(joystick->IsHeld());
    App::Current().RequestQuit();
}

TEST_F(Desktop, AMouseDragInARealWindowSteersTheJoystick) {
    desktop.Start();
    Studio app(true);
    Window window(app.GetApp(), {.title = "Test", .icon = "GoldCoin"});
    const SceneObject& canvas = app.Spawn(R"(
        components: {Canvas: {}}
        children:
          - components: {UiRect: {anchor: Stretch}, Joystick: {base: Ring, knob: Ring/Knob}}
            children: [{name: Ring, components: {UiRect: {}}, children: [{name: Knob, components: {UiRect: {}}}]}])");
    // Must come before Run, which blocks until the task requests the quit.
    DragUpAndLeft(canvas.GetComponentInChildren<Joystick>()).Forget();
    EXPECT_EQ(window.Run(), 0);
}

TEST_F(Desktop, WithoutOneTheWindowSaysSo) {
    Studio app(true);
    EXPECT_THAT([&] { Window(app.GetApp(), {}); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("There is no display")));
}

}  // namespace
}  // namespace saltpaw
