/*
 * Removes the display variables from the environment, optionally runs Xvfb in their place, and
 * restores them at the end.
 */
#include "tests/support/VirtualDesktop.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include "engine/assets/Asset.h"

namespace saltpaw {

VirtualDesktop::VirtualDesktop() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        if (const char* value = std::getenv(name)) _hidden.emplace_back(name, value);
        unsetenv(name);
    }
}

VirtualDesktop::~VirtualDesktop() {
    // The server has to be told to stop first, because `pclose` waits until it has ended.
    if (_serverId > 0) kill(_serverId, SIGTERM);
    if (_server) pclose(_server);
    unsetenv("DISPLAY");
    for (const auto& [name, value] : _hidden) setenv(name, value.c_str(), 1);
}

void VirtualDesktop::Start() {
    // The shell prints its process id, which `exec` hands on to Xvfb, and Xvfb then writes its
    // display number to the same pipe. Reading 4321 and 7 gives the process to stop and the
    // display ":7".
    const std::string command = "echo $$; exec Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 800x600x24 -fbdir '" +
                                _frames.Path() + "' 2>/dev/null";
    _server = popen(command.c_str(), "r");
    int number = 0;
    if (!_server || std::fscanf(_server, "%d %d", &_serverId, &number) != 2)
        throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", (":" + std::to_string(number)).c_str(), 1);
}

std::string VirtualDesktop::Capture() const {
    return ReadContentFile(_frames.Path() + "/Xvfb_screen0");
}

}  // namespace saltpaw
