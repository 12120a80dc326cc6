#pragma once

#include "engine/app/PerApp.h"
#include "engine/math/Math.h"

namespace saltpaw {

/// The screen as the game sees it. Touches and canvases are measured in its pixels; a window shows it scaled to fit.
struct Screen {
    static Screen& Current() { return PerApp<Screen>(); }

    Vec2 Size() const { return {width, height}; }
    float Aspect() const { return static_cast<float>(width) / static_cast<float>(height); }

    void SetResolution(int newWidth, int newHeight) {
        width = newWidth;
        height = newHeight;
    }

    int width = 1080;
    int height = 1920;
    int targetFrameRate = 60;
    bool keepAwake = false;
};

}  // namespace saltpaw
