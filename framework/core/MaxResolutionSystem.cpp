#include "framework/core/MaxResolutionSystem.h"

#include "engine/app/Log.h"
#include "engine/app/Screen.h"

namespace saltpaw::MaxResolutionSystem {
namespace {

/// The side that is long enough both for its own target and, in proportion, for the other side's. A screen without
/// an area has no proportions, and gets the target as it is.
int Cover(int side, double target, int otherSide, double otherTarget) {
    const double inProportion = side > 0 && otherSide > 0 ? otherTarget * side / otherSide : 0;
    return static_cast<int>(std::ceil(std::max(target, inProportion)));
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
