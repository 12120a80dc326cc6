#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "engine/app/Time.h"
#include "engine/device/Window.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/widgets/Joystick.h"
#include "tests/engine/render/Studio.h"

namespace saltpaw {
namespace {

/// Hides the user's desktop from the test, and gives it back afterwards.
class Desktop : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
            if (const char* value = std::getenv(name)) _hidden.emplace_back(name, value);
            unsetenv(name);
        }
    }

    void TearDown() override {
        if (_serverId > 0) kill(_serverId, SIGTERM);
        if (_server) pclose(_server);
        unsetenv("DISPLAY");
        for (const auto& [name, value] : _hidden) setenv(name, value.c_str(), 1);
    }

    void StartVirtualDisplay() {
        _server = popen("echo $$; exec Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 800x600x24 2>/dev/null", "r");
        int number = 0;
        ASSERT_EQ(std::fscanf(_server, "%d %d", &_serverId, &number), 2) << "Xvfb did not start";
        setenv("DISPLAY", (":" + std::to_string(number)).c_str(), 1);
    }

private:
    std::vector<std::pair<const char*, std::string>> _hidden;
    std::FILE* _server = nullptr;
    pid_t _serverId = 0;
};

Task<> DragUpAndLeft(const Joystick* joystick) {
    constexpr double kPatience = 20;
    const auto isOverdue = [] { return Time::Now() > kPatience; };
    co_await NextFrame();
    EXPECT_EQ(std::system("xdotool mousemove 400 300 sleep 0.1 mousedown 1 mousemove 220 60"), 0);
    while (Length(joystick->Direction()) == 0 && !isOverdue()) co_await NextFrame();
    EXPECT_LT(Distance(joystick->Direction(), Vec2(-0.6f, 0.8f)), 0.01f);

    EXPECT_EQ(std::system("xdotool mouseup 1"), 0);
    while (joystick->IsHeld() && !isOverdue()) co_await NextFrame();
    EXPECT_FALSE(joystick->IsHeld());
    App::Current().RequestQuit();
}

TEST_F(Desktop, AMouseDragInARealWindowSteersTheJoystick) {
    ASSERT_NO_FATAL_FAILURE(StartVirtualDisplay());
    Studio app(true);
    Window window(app.GetApp(), {.title = "Test", .icon = "GoldCoin"});
    const SceneObject& canvas = app.Spawn(R"(
        components: {Canvas: {}}
        children:
          - components: {UiRect: {anchor: Stretch}, Joystick: {base: Ring, knob: Ring/Knob}}
            children: [{name: Ring, components: {UiRect: {}}, children: [{name: Knob, components: {UiRect: {}}}]}])");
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
