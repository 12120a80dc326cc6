#include "engine/device/Surface.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <link.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/DriverCall.h"

namespace saltpaw {
namespace {

constexpr const char* kNoDisplay = "There is no display to open a window on";

/// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.92f;

[[noreturn]] void Fail(std::string_view problem) {
    throw std::runtime_error(fmt::format("{} ({}).", problem, SDL_GetError()));
}

/// Left to itself and finding no display, SDL would fall back on a driver that shows nothing.
const char* DesktopDrivers() {
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER)) return nullptr;
    return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

/// Keeps the GL drivers that the context loaded until the process ends. A driver keeps what it allocates once in
/// statics of its own; unloading it on the way out would leave that memory unreachable, and a leak checker would count
/// it as lost.
void KeepTheDriversLoaded() {
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* module, std::size_t, void* found) {
            const std::string_view path = module->dlpi_name;
            if (path.find("/dri/") != std::string_view::npos)
                static_cast<std::vector<std::string>*>(found)->emplace_back(path);
            return 0;
        },
        &drivers);
    // Not from inside the walk, which holds the loader's lock.
    for (const std::string& driver : drivers) dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

Surface::Surface(const char* driver) {
    const DriverCall call;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    const bool isStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (driver) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!isStarted) Fail(kNoDisplay);
}

Surface::~Surface() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<Surface> Surface::OnDesktop(const std::string& title, float aspect) {
    std::unique_ptr<Surface> surface(new Surface(DesktopDrivers()));
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) Fail(kNoDisplay);
    // A display that stands upright is taken for a phone's, and the window takes its shape.
    if (desktop.h > desktop.w) aspect = float(desktop.w) / float(desktop.h);
    const float height = std::min(float(desktop.h) * kShareOfDesktop, float(desktop.w) / aspect);
    surface->Open(title, int(std::lround(height * aspect)), int(std::lround(height)));
    SDL_GL_SetSwapInterval(1);
    return surface;
}

std::unique_ptr<Surface> Surface::WithoutDisplay() {
    std::unique_ptr<Surface> surface(new Surface("offscreen"));
    surface->Open("", 1, 1);
    return surface;
}

void Surface::Open(const std::string& title, int width, int height) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (_window) _context = SDL_GL_CreateContext(_window);
    if (!_context) Fail("This machine offers no OpenGL ES 3 to draw with");
    KeepTheDriversLoaded();
}

void Surface::Swap() {
    SDL_GL_SwapWindow(_window);
}

}  // namespace saltpaw
