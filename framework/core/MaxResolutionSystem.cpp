#include "framework/core/MaxResolutionSystem.h"

#include "engine/app/Log.h"
#include "engine/app/Screen.h"

namespace saltpaw::MaxResolutionSystem {
namespace {

/// The side that is long enough both for its own target and, in proportion, for the other side's.
int Cover(int side, double target, int otherSide, double otherTarget) {
    return static_cast<int>(std::ceil(std::max(target, otherTarget * side / otherSide)));
}

}  // namespace

void SetMaxResolution(float targetWidth, float targetHeight) {
    Screen& screen = Screen::Current();
    const int width = Cover(screen.width, targetWidth, screen.height, targetHeight);
    const int height = Cover(screen.height, targetHeight, screen.width, targetWidth);
    Log::Warning("{0}, {1} -> {2}, {3}", screen.width, screen.height, width, height);
    screen.SetResolution(width, height);
}

}  // namespace saltpaw::MaxResolutionSystem
