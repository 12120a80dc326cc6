/*
 * Runs the app in a desktop window. Each pass of the loop drains SDL's events into the app and its
 * input, then steps the app, presents the picture and sleeps until the next frame is due. Pointer
 * positions travel as shares of the window, and are then mapped through the picture's area to
 * screen coordinates, so that drawing and touches agree at any window size. Held touches are
 * remembered so that they can be cancelled when the window loses focus or is hidden.
 */
#include "engine/device/Window.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <thread>

#include "engine/app/App.h"
#include "engine/app/Screen.h"
#include "engine/assets/Catalogue.h"
#include "engine/device/FramePacer.h"
#include "engine/device/Surface.h"
#include "engine/render/Atlas.h"
#include "engine/render/Graphics.h"

namespace saltpaw {
namespace {

using WallClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
using namespace std::chrono_literals;

// Real fingers are numbered from one up, so they cannot clash with the mouse.
constexpr int kMouseFinger = 0;
constexpr int kSmallestHeight = 320;
constexpr auto kNapWhilePaused = 50ms;

// The signal handler only sets this flag; `PollEvents` turns it into a quit request on the main
// thread.
std::atomic<bool> isSignalled = false;

void HandleQuitSignals(void (*handler)(int)) {
    for (const int number : {SIGINT, SIGTERM}) std::signal(number, handler);
}

void SetIcon(SDL_Window* window, const Sprite& sprite) {
    Picture picture = Atlas::Current().ReadPicture(sprite);
    // The surface borrows the picture's pixels, four bytes each, so the picture has to outlive it.
    // SDL copies the icon when it is set.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(picture.Data(), picture.Width(), picture.Height(), 32,
                                                           picture.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

void KeepAwake(bool keepAwake) {
    if (keepAwake) return SDL_DisableScreenSaver();
    SDL_EnableScreenSaver();
}

}  // namespace

Window::Window(App& app, const WindowOptions& options) : _app(app) {
    SDL_SetHint(SDL_HINT_APP_NAME, options.title.c_str());
    // Otherwise SDL would also report touches as mouse events, and one touch would arrive as two
    // fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a touch.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const float aspect = Screen::Current().Aspect();
    auto surface = Surface::OnDesktop(options.title, aspect);
    // Taken before the surface is moved away. This class uses the window but does not destroy it.
    _window = surface->Handle();
    Graphics::Current().Attach(std::move(surface));
    TakeTheWindowsShape();

    if (!options.icon.empty()) SetIcon(_window, Catalogue::Get<Sprite>(options.icon));
    SDL_SetWindowMinimumSize(_window, int(kSmallestHeight * aspect), kSmallestHeight);
    SDL_StopTextInput();
    SDL_ShowWindow(_window);
    // Cleared before the handlers are installed, so that a signal from an earlier window does not
    // quit this one.
    isSignalled = false;
    HandleQuitSignals([](int) { isSignalled = true; });
}

// The screen keeps at least the pixels that it had on each side.
void Window::TakeTheWindowsShape() {
    Screen& screen = Screen::Current();
    const Vec2 window = PixelSize();
    const float aspect = window.x / window.y;
    if (std::abs(aspect - screen.Aspect()) < 0.01f) return;
    // A 1080 by 1920 screen in a window of aspect 0.75 becomes 1440 by 1920; at aspect 0.5 it
    // becomes 1080 by 2160. Neither side shrinks.
    const float height = std::max(float(screen.height), float(screen.width) / aspect);
    screen.SetResolution(int(std::lround(height * aspect)), int(std::lround(height)));
}

Window::~Window() {
    // From here on the signals have their default effect again, as nothing polls the flag any
    // more.
    HandleQuitSignals(SIG_DFL);
}

int Window::Run() {
    const Screen& screen = Screen::Current();
    Graphics& graphics = Graphics::Current();
    FramePacer pacer(WallClock::now());
    for (PollEvents(); !_app.IsQuitRequested(); PollEvents()) {
        if (_app.IsPaused()) {
            std::this_thread::sleep_for(kNapWhilePaused);
            // Keeps the nap out of the next frame's elapsed time, so the app does not jump ahead
            // after a pause.
            pacer.Resume(WallClock::now());
            continue;
        }
        const auto period =
            std::chrono::duration_cast<WallClock::duration>(Seconds(1.0 / std::max(screen.targetFrameRate, 1)));
        // Measured from the start of one frame to the start of the next, so it includes the sleep
        // at the end.
        const Seconds elapsed = pacer.Begin(WallClock::now(), period);
        // Painting at the screen's full size and scaling that down looks best. A device that cannot keep up with it
        // paints only as many pixels as the window shows.
        if (pacer.IsSlowDevice()) graphics.SetRenderScale(std::min(PictureArea().height / screen.Size().y, 1.0f));

        // Worked out anew each frame, because the window can be resized at any time.
        graphics.SetPictureArea(PictureArea(), PixelSize());
        _app.Step(elapsed.count());
        graphics.Present();
        KeepAwake(screen.keepAwake);

        // After a frame that ran over, the due time is not in the future and this returns at once.
        std::this_thread::sleep_until(pacer.End(WallClock::now(), period));
    }
    _app.Quit();
    return _app.ExitCode();
}

void Window::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    if (isSignalled) _app.RequestQuit();
}

void Window::Handle(const SDL_Event& event) {
    const auto sendMouse = [&](TouchPhase phase, int x, int y) {
        glm::ivec2 size;
        SDL_GetWindowSize(_window, &size.x, &size.y);
        // Mouse positions are in window units, which can differ from drawable pixels on a dense
        // display, hence the share. The half aims at the middle of a unit: x = 100 in a width of
        // 400 gives 100.5 / 400.
        SendTouch(phase, kMouseFinger, (Vec2(x, y) + 0.5f) / Vec2(size));
    };
    const auto sendFinger = [&](TouchPhase phase) {
        // SDL already gives finger positions as shares from 0 to 1. The mask keeps the wide id
        // within an `int`.
        SendTouch(phase, kMouseFinger + 1 + int(event.tfinger.fingerId & 0xFFFFFF), {event.tfinger.x, event.tfinger.y});
    };
    switch (event.type) {
        case SDL_QUIT: return _app.RequestQuit();
        case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event);
        case SDL_FINGERDOWN: return sendFinger(TouchPhase::Down);
        case SDL_FINGERMOTION: return sendFinger(TouchPhase::Moved);
        case SDL_FINGERUP: return sendFinger(TouchPhase::Up);
        case SDL_MOUSEMOTION: return sendMouse(TouchPhase::Moved, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return sendMouse(event.button.state ? TouchPhase::Down : TouchPhase::Up, event.button.x, event.button.y);
        case SDL_KEYDOWN:
            // Holding the key down sends back once, not once for each repeat.
            if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) Input::Current().SendBack();
            return;
        default: return;
    }
}

void Window::HandleWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return _app.SetFocused(true);
        // The release may go to another window, so held touches are ended before the app hears of
        // the change.
        case SDL_WINDOWEVENT_FOCUS_LOST: CancelTouches(); return _app.SetFocused(false);
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: CancelTouches(); return _app.SetPaused(true);
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return _app.SetPaused(false);
        default: return;
    }
}

void Window::SendTouch(TouchPhase phase, int finger, Vec2 shareOfWindow) {
    // The finger's old entry is dropped here and added again below unless it is lifted, so `_held`
    // has one entry a finger with its latest position.
    const bool wasHeld = std::erase_if(_held, [&](const Touch& touch) { return touch.finger == finger; }) > 0;
    // Drops a mouse that moves with no button down, and the rest of a touch that was cancelled.
    if (!wasHeld && phase != TouchPhase::Down) return;

    const Rect picture = PictureArea();
    const Vec2 pixel = Vec2(shareOfWindow.x, 1 - shareOfWindow.y) * PixelSize();
    // The window counts y from the top and the screen from the bottom, hence the flip above. With
    // a picture from x = 200 to 800 and a screen 1080 wide, pixel 500 maps to 540; a touch on the
    // bars lands outside the screen's range.
    const Touch touch{phase, (pixel - picture.Min()) / picture.Size() * Screen::Current().Size(), finger};
    if (phase != TouchPhase::Up) _held.push_back(touch);
    Input::Current().Send(touch);
}

void Window::CancelTouches() {
    for (const Touch& touch : _held) Input::Current().Send({TouchPhase::Cancelled, touch.position, touch.finger});
    _held.clear();
}

Vec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    // At least one pixel a side, so that the divisions by this size hold.
    return glm::max(size, 1);
}

Rect Window::PictureArea() const {
    const Vec2 window = PixelSize();
    const Vec2 screen = Screen::Current().Size();
    // The largest size that fits with the proportions kept: a 1080 by 1920 screen in a 1000 by 960
    // window scales by 0.5 to 540 by 960, leaving bars of 230 at the left and right.
    const Vec2 fitted = glm::ceil(screen * std::min(window.x / screen.x, window.y / screen.y));
    // A window that is a pixel off the proportions is filled, and not given a hairline of black.
    const Vec2 size = glm::all(glm::lessThanEqual(window - fitted, Vec2(1))) ? window : glm::min(fitted, window);
    // Whole pixels keep the picture's edges from falling between two.
    const Vec2 corner = glm::floor((window - size) / 2.0f);
    return Rect::FromCorners(corner, corner + size);
}

}  // namespace saltpaw
