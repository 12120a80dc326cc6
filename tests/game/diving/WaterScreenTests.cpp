/*
 * Takes screenshots while the game changes between restaurant and sea, and checks that a sheet of
 * water hides each new map at first and is gone later. The game is played for real: standing on
 * the hatch starts the dive and ExitDiving ends it, on three shapes of screen.
 */
#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/Picture.h"
#include "game/player/PlayerManager.h"
#include "game/shell/phases/PhaseManager.h"
#include "tests/game/tycoon/structures/Restaurant.h"

namespace saltpaw {
namespace {

/// Whether the picture is one sheet of water, apart from what the interface and some bubbles may take.
bool IsCovered() {
    // Gives 25 by 25 samples, 625 in all, of which at least 532 must be water. The last row and
    // column fall on the last pixel, such as 1079 of 1080.
    constexpr int kSteps = 24;
    const Picture picture = Graphics::Current().Screenshot();
    const Screen& screen = Screen::Current();
    const Color water = Color::Rgb(0x35C3E0);

    int wet = 0;
    for (int row = 0; row <= kSteps; ++row) {
        for (int column = 0; column <= kSteps; ++column) {
            const Color gap =
                picture.At(column * (screen.width - 1) / kSteps, row * (screen.height - 1) / kSteps) - water;
            wet += std::abs(gap.r) + std::abs(gap.g) + std::abs(gap.b) < 0.02f;
        }
    }
    return wet > 0.85 * (kSteps + 1) * (kSteps + 1);
}

TEST(WaterScreen, CoversEachNewMapForItsFirstFramesOnEveryShapeOfScreen) {
    Restaurant game(Restaurant::SaveWith(0));
    const auto expectCoveredEntryTo = [&](EPhaseType phase) {
        ASSERT_TRUE(game.RunUntil([phase] { return PhaseManager::Instance()->CurrentPhaseType() == phase; }));
        for (int frame = 0; frame < 4; ++frame, game.Step())
            EXPECT_TRUE(IsCovered()) << EnumName(phase) << " " << frame;
        // Without this a screen that stays water-coloured would pass.
        game.Run(3);
        EXPECT_FALSE(IsCovered());
    };

    for (const auto& [width, height] : {std::pair{1080, 1920}, {1080, 2520}, {1440, 1920}}) {
        SCOPED_TRACE(height);
        Screen::Current().SetResolution(width, height);
        Player().SetPosition(ToVec3(game.PointOf(Restaurant::kHatch, ".")));
        expectCoveredEntryTo(EPhaseType::Diving);
        Player().ExitDiving();
        expectCoveredEntryTo(EPhaseType::Tycoon);
    }
}

}  // namespace
}  // namespace saltpaw
