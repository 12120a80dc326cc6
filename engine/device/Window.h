#pragma once

#include <string>
#include <vector>

#include "engine/app/Input.h"
#include "engine/math/Rect.h"

struct SDL_Window;
union SDL_Event;

namespace saltpaw {

class App;

struct WindowOptions {
    std::string title;
    std::string icon;  ///< A sprite's key.
};

/// The phone's screen on a desktop. The screen takes the shape that the window opens with, and the picture keeps those
/// proportions at any size. The mouse is a finger and Escape the
/// back button; minimising is pause; closing, SIGINT and SIGTERM are quit.
class Window {
public:
    /// For an app that draws and has painted nothing yet. Without a display or GL it throws an error of one line.
    Window(App& app, const WindowOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Steps the app in real time until it is to quit, quits it, and returns its exit code.
    int Run();

private:
    void PollEvents();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void SendTouch(TouchPhase phase, int finger, Vec2 shareOfWindow);
    void CancelTouches();
    void TakeTheWindowsShape();

    /// Where the picture lies, in the window's pixels.
    Rect PictureArea() const;
    Vec2 PixelSize() const;

    App& _app;
    SDL_Window* _window = nullptr;
    std::vector<Touch> _held;
};

}  // namespace saltpaw
