/*
 * Starts the game from the command line: it reads the options, builds the app and its window, and
 * returns the window's result as the exit code. An option it can't read ends the run before the
 * app is built, and an exception becomes a logged error and a failing exit code.
 */
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <span>
#include <string>
#include <string_view>

#include "engine/app/App.h"
#include "engine/app/Log.h"
#include "engine/device/Window.h"
#include "game/shell/Game.h"

namespace saltpaw {
namespace {

constexpr int kBadUsage = 2;
constexpr char kUsage[] = R"(Saltpaw: a cat runs a seaside restaurant and dives for its ingredients.

Usage: saltpaw [--data-dir DIR] [--seed N]

  --data-dir DIR  keep the save and the preferences in DIR (default: ~/.local/share/saltpaw)
  --seed N        start the random source from N (default: a new seed each run)
  --help          show this text

Drag anywhere with the mouse to walk and swim. Escape closes a popup.
)";

std::string DefaultDataDir() {
    // A variable that is set but empty counts as unset. Without HOME, the path starts at the
    // current directory.
    if (const char* shared = std::getenv("XDG_DATA_HOME"); shared && *shared) return std::string(shared) + "/saltpaw";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/saltpaw";
}

bool ReadOption(std::string_view name, std::string_view value, AppOptions& options) {
    // Play passes an empty value when the name is the last argument, so this catches a missing one
    // too.
    if (value.empty()) return false;
    if (name == "--data-dir") {
        options.dataDir = value;
        return true;
    }
    const auto [end, error] = std::from_chars(value.begin(), value.end(), options.seed);
    // The whole value has to be a number: "12x" parses as 12 but stops at the x, and is refused.
    return name == "--seed" && error == std::errc{} && end == value.end();
}

int Play(std::span<char*> arguments) {
    AppOptions options{.dataDir = DefaultDataDir(), .seed = std::random_device()(), .draw = true, .sound = true};
    // Names and values come in pairs, so "--seed 7 --help" shows the help, while "--seed --help"
    // takes the second word as a seed and fails.
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string_view name = arguments[i];
        if (name == "--help") {
            std::fputs(kUsage, stdout);
            return EXIT_SUCCESS;
        }
        if (!ReadOption(name, i + 1 < arguments.size() ? arguments[i + 1] : "", options)) {
            Log::Error("\"{}\" is no option, or lacks a valid value; see --help", name);
            return kBadUsage;
        }
    }

    // Built before the window, which uses it, and so destroyed after it.
    App app(options);
    Window window(app, {.title = "Saltpaw", .icon = "AppIcon"});
    StartGame();
    return window.Run();
}

}  // namespace
}  // namespace saltpaw

int main(int argc, char** argv) {
    try {
        return saltpaw::Play({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        saltpaw::Log::Error("Saltpaw cannot start: {}", error.what());
        return EXIT_FAILURE;
    }
}
