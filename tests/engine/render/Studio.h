#pragma once

#include <gtest/gtest.h>

#include "engine/math/Rect.h"
#include "engine/render/Picture.h"
#include "tests/support/TestApp.h"

namespace saltpaw {

inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kBlue{0, 0, 1};
inline constexpr Color kWhite = Color::White();
inline constexpr Color kBlack = Color::Black();

/// An app with the art of "tests/data/art", a screen of 384 by 384, and a camera that shows it pixel for pixel.
class Studio : public TestApp {
public:
    static constexpr int kSide = 384;

    /// What a test expects to see, in pixels from the middle of the screen.
    struct Spot {
        int x, y;
        Color color;
    };

    explicit Studio(bool drawsFrames = false);

    testing::AssertionResult Shows(std::initializer_list<Spot> spots);
    /// The box around all pixels of that colour, from the middle of the screen.
    Rect BoxOf(Color color);

    SceneObject& camera;
};

}  // namespace saltpaw
