#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace saltpaw {

/// Something to paint on, with an OpenGL ES 3 context that is current for as long as it lives. Where there is none to
/// be had, making one throws an error of one line, fit to show to the player.
class Surface {
public:
    /// A resizable window, hidden at first, as tall as fits the desktop. It has the proportions given, or on a desktop
    /// that is taller than wide, the desktop's own.
    static std::unique_ptr<Surface> OnDesktop(const std::string& title, float aspect);
    static std::unique_ptr<Surface> WithoutDisplay();

    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface();

    SDL_Window* Handle() const { return _window; }
    void Swap();

private:
    /// Starts the first of the video drivers named that works; for null, the one that the user asks for.
    explicit Surface(const char* driver);
    void Open(const std::string& title, int width, int height);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace saltpaw
