/*
 * Builds the art for the drawing tests with the real packer and reads the screen back for them.
 * The first Studio of a run packs the test drawings and the font into a temporary folder, and
 * later ones use the same folder. Shows and BoxOf each take one screenshot and measure from the
 * middle of the screen.
 */
#include "tests/engine/render/Studio.h"

#include <fmt/core.h>

#include "engine/render/Graphics.h"
#include "tools/packer/art/AtlasWriter.h"
#include "tools/packer/art/FontSheet.h"
#include "tools/packer/art/SpriteSheet.h"

namespace saltpaw {
namespace {

struct PackedArt {
    PackedArt() {
        const packer::Path source = TestDataPath("art");
        const packer::Path target = folder.Path();
        std::vector sheets{packer::DrawFont(source / "Font.yaml")};
        // The order in which files are visited is unspecified, so tests must not rely on the order
        // of the sheets.
        for (const auto& file : std::filesystem::recursive_directory_iterator(source)) {
            if (file.path().extension() == ".svg")
                sheets.push_back(packer::DrawSprites(file, source, target / "scratch"));
        }
        packer::WriteAtlas(std::move(sheets), target / "art");
    }

    TempFolder folder;
};

const std::string& ContentFolder() {
    // Packed on the first call and kept until the program ends, which also keeps the returned path
    // valid.
    static const PackedArt art;
    return art.folder.Path();
}

bool IsAlike(Color a, Color b) {
    const Color gap = a - b;
    // The largest gap of the four channels decides. The tolerance lets 0.5 match the stored 128 /
    // 255 = 0.502.
    return std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b), std::abs(gap.a)}) < 0.02f;
}

}  // namespace

// The camera shows 2 units up and 2 down, so 384 pixels are 4 units of 96 each.
Studio::Studio(bool drawsFrames)
    : TestApp({.contentDir = ContentFolder(), .screenWidth = kSide, .screenHeight = kSide, .draw = drawsFrames}),
      camera(Spawn("components: {Camera: {orthographicSize: 2}}")) {}

testing::AssertionResult Studio::Shows(std::initializer_list<Spot> spots) {
    const Picture picture = Graphics::Current().Screenshot();
    for (const auto& [x, y, color] : spots) {
        // Spot (0, 0) is the pixel right above and right of the middle, and spots run from -192 to
        // 191.
        const Color seen = picture.At(kSide / 2 + x, kSide / 2 + y);
        if (IsAlike(seen, color)) continue;
        return testing::AssertionFailure()
               << fmt::format("({}, {}) shows {:.2f} {:.2f} {:.2f} {:.2f}", x, y, seen.r, seen.g, seen.b, seen.a);
    }
    return testing::AssertionSuccess();
}

Rect Studio::BoxOf(Color color) {
    const Picture picture = Graphics::Current().Screenshot();
    // The bounds start inside out, so they stay that way when no pixel matches and the result is
    // an empty Rect.
    Vec2 min(kSide), max(0);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if (!IsAlike(picture.At(x, y), color)) continue;
            min = glm::min(min, Vec2(x, y));
            // Adds one to reach the far edge of the pixel: pixels 48 to 335 give -144 to 144, a
            // width of 288.
            max = glm::max(max, Vec2(x + 1, y + 1));
        }
    }
    return min.x < max.x ? Rect::FromCorners(min - kSide / 2.0f, max - kSide / 2.0f) : Rect{};
}

}  // namespace saltpaw
