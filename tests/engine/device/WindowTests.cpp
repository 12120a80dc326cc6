/*
 * Runs a window without a display and feeds it made-up SDL events, to check what reaches the game.
 * A component in the scene pushes the events in one frame, records the touches, back presses and
 * pauses that arrive, and compares them when the app quits. A termination signal ends the run.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include <csignal>

#include "engine/app/Time.h"
#include "engine/device/Window.h"
#include "tests/engine/render/Studio.h"

namespace saltpaw {
namespace {

/// Notes all that the game would see, and calls the test once a frame.
class Witness final : public Component {
public:
    // Called every frame without a check, so it must be set before the window runs; an empty
    // std::function throws. The same goes for onQuit when the app quits.
    std::function<void(int frame)> script;
    std::function<void()> onQuit;
    std::vector<Touch> touches;
    std::vector<bool> pauses;
    int backPresses = 0;

private:
    void OnUpdate() override {
        std::ranges::copy(Input::Current().Touches(), std::back_inserter(touches));
        backPresses += Input::Current().BackPressed();
        script(static_cast<int>(Time::Frame()));
    }
    void OnAppPause(bool isPaused) override { pauses.push_back(isPaused); }
    void OnAppQuit() override { onQuit(); }
};

// SDL copies the event into its queue, so the address of a parameter is enough.
void Push(SDL_Event event) {
    SDL_PushEvent(&event);
}

void PushButton(bool isDown, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    Push({.button = {.type = isDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                     .button = button,
                     .state = isDown,
                     .x = x,
                     .y = y}});
}

void PushWindowEvent(Uint8 kind) {
    Push({.window = {.type = SDL_WINDOWEVENT, .event = kind}});
}

TEST(Window, TurnsTheDesktopIntoAPhone) {
    Studio app(true);
    // The override priority beats a driver set in the environment. The hint is reset once the
    // window exists, so that it does not linger in the process.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    Window window(app.GetApp(), {.title = "Test", .icon = "GoldCoin"});
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // The square picture then lies between x = 100 and x = 484, pixel for pixel.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), Studio::kSide + 200, Studio::kSide);

    auto& witness = app.Spawn("{}").AddComponent<Witness>();
    witness.script = [](int frame) {
        // The signal must lead to an orderly end: OnAppQuit is called and Run returns 0.
        if (frame == 2) std::raise(SIGTERM);
        if (frame != 1) return;
        // Neither this motion without a press nor the right button may show up as a touch.
        Push({.motion = {.type = SDL_MOUSEMOTION, .x = 5, .y = 5}});
        PushButton(true, 5, 5, SDL_BUTTON_RIGHT);
        PushButton(true, 110, 20);
        Push({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 0, .x = 0.5f, .y = 0.25f}});
        Push({.motion = {.type = SDL_MOUSEMOTION, .x = 200, .y = 383}});
        PushButton(false, 200, 383);
        Push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
        PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    };
    bool hasQuit = false;
    witness.onQuit = [&] {
        hasQuit = true;
        // Window pixels become picture units with y upwards, taken at the pixel's centre: the
        // press at (110, 20) gives x = 110 - 100 + 0.5 and y = 384 - 20 - 0.5. The finger is given
        // in fractions of the 584 by 384 window: 0.5 * 584 - 100 = 192 and 384 - 0.25 * 384 = 288.
        // It is never lifted, so it ends as cancelled.
        const Touch expected[] = {{TouchPhase::Down, {10.5f, 363.5f}, 0},
                                  {TouchPhase::Down, {192, 288}, 1},
                                  {TouchPhase::Moved, {100.5f, 0.5f}, 0},
                                  {TouchPhase::Up, {100.5f, 0.5f}, 0},
                                  {TouchPhase::Cancelled, {192, 288}, 1}};
        // Leaves the lambda on a mismatch, before the loop could read past the recorded touches.
        ASSERT_EQ(witness.touches.size(), std::size(expected));
        for (std::size_t i = 0; i < std::size(expected); ++i) {
            EXPECT_EQ(witness.touches[i].phase, expected[i].phase) << i;
            EXPECT_EQ(witness.touches[i].finger, expected[i].finger) << i;
            EXPECT_LT(Distance(witness.touches[i].position, expected[i].position), 0.01f) << i;
        }
        EXPECT_EQ(witness.backPresses, 1);
        EXPECT_THAT(witness.pauses, testing::ElementsAre(true, false));
    };
    EXPECT_EQ(window.Run(), 0);
    // The checks above sit in a callback, and would be skipped unnoticed if it never ran.
    EXPECT_TRUE(hasQuit);
}

}  // namespace
}  // namespace saltpaw
