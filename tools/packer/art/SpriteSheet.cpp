/*
 * Draws one SVG file into a sheet, with one sprite for each palette variant. DrawSprites checks
 * the view box, border and scale first, then has the document rasterised once for each variant.
 * ToSprite stores a picture of one colour without pixels and sends the rest to Trim. Frames and
 * borders stay in the drawing's units, whatever the scale, so data-scale changes only how many
 * texels a sprite gets.
 */
#include "tools/packer/art/SpriteSheet.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>

#include "tools/packer/art/SvgDocument.h"

namespace saltpaw::packer {
namespace {

// Leaves room on a page for the rim of one texel that the atlas adds on each side.
constexpr float kLargestSide = atlas::kPageSize - 2;

struct Variant {
    std::string suffix;
    SvgDocument::Attributes attributes;
};

// Without data-palette there is a single variant with no suffix and no attributes. With one, an
// entry "red" adds the suffix "_red", so cod.svg yields the key cod_red.
std::vector<Variant> VariantsOf(const SvgDocument& document, const Path& artFolder) {
    if (!document.Root().contains("data-palette")) return {Variant{}};
    const Path file = artFolder / (document.Root().at("data-palette") + ".palette.yaml");
    if (!exists(file)) document.Fail("data-palette", fmt::format("needs the file {}", file.string()));
    std::vector<Variant> variants;
    ReadYaml(file, [&](const YAML::Node& palette) {
        if (!palette.IsMap()) throw YAML::Exception(palette.Mark(), "a palette maps names to attributes");
        for (const auto& entry : palette)
            variants.push_back({"_" + entry.first.as<std::string>(), entry.second.as<SvgDocument::Attributes>()});
    });
    return variants;
}

atlas::Box FrameOf(const SvgDocument& document) {
    const std::vector<float> box = document.Numbers("viewBox", 4);
    if (box.empty()) document.Fail("viewBox", "is missing");
    if (box[2] <= 0 || box[3] <= 0) document.Fail("viewBox", "must have a width and a height");
    // SVG counts y downwards and the box counts it upwards, so the signs flip. The view box "10 20
    // 100 50" gives left 10, right 110, top -20 and bottom -70, which is still 50 high.
    return {.left = box[0], .bottom = -(box[1] + box[3]), .right = box[0] + box[2], .top = -box[1]};
}

atlas::Box BorderOf(const SvgDocument& document, float width, float height) {
    const std::vector<float> edge = document.Numbers("data-border", 4);
    if (edge.empty()) return {};
    // The four numbers are left, top, right and bottom. Opposite edges may meet but not overlap:
    // in a box 100 wide, 60 and 40 pass, and 60 and 41 fail.
    if (std::ranges::min(edge) < 0 || edge[0] + edge[2] > width || edge[1] + edge[3] > height)
        document.Fail("data-border", "must fit inside the view box");
    return {.left = edge[0], .bottom = edge[3], .right = edge[2], .top = edge[1]};
}

/// Cuts the empty margin down to one texel: software drawing pays for every pixel of a quad, seen or not.
Unplaced<atlas::SpriteRecord> Trim(atlas::SpriteRecord record, const Bitmap& whole) {
    // The bounds start inside out, so the first visible texel sets them all; right and bottom are
    // exclusive. A lone visible texel at x = 5 gives left 4 and right 7, which keeps columns 4 to
    // 6. ToSprite sends no fully transparent picture here, so the bounds do get set.
    int left = whole.width, top = whole.height, right = 0, bottom = 0;
    for (int y = 0; y < whole.height; ++y) {
        for (int x = 0; x < whole.width; ++x) {
            if (whole.At(x, y)[3] == 0) continue;
            left = std::min(left, std::max(x - 1, 0));
            top = std::min(top, std::max(y - 1, 0));
            right = std::max(right, std::min(x + 2, whole.width));
            bottom = std::max(bottom, std::min(y + 2, whole.height));
        }
    }
    Bitmap trimmed{.width = right - left, .height = bottom - top};
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) trimmed.pixels.push_back(whole.At(x, y));

    const atlas::Box& frame = record.frame;
    // Turns texel edges back into the drawing's units. With a frame from 0 to 100 drawn 200 texels
    // wide, a left edge of 4 becomes 2. The frame itself stays untrimmed, and `content` tells
    // where in it the kept pixels belong.
    const auto toX = [&](int x) { return std::lerp(frame.left, frame.right, float(x) / float(whole.width)); };
    const auto toY = [&](int y) { return std::lerp(frame.top, frame.bottom, float(y) / float(whole.height)); };
    record.content = {.left = toX(left), .bottom = toY(bottom), .right = toX(right), .top = toY(top)};
    return {record, std::move(trimmed)};
}

Unplaced<atlas::SpriteRecord> ToSprite(atlas::SpriteRecord record, const Bitmap& whole) {
    const atlas::Pixel first = whole.pixels.front();
    // A picture of one colour, fully transparent ones included, is described by that colour alone
    // and takes no room in the atlas.
    if (std::ranges::count(whole.pixels, first) != std::ssize(whole.pixels)) return Trim(record, whole);
    record.content = record.frame;
    record.isSolid = true;
    record.solidColor = first;
    return {record, Bitmap{}};
}

}  // namespace

Sheet DrawSprites(const Path& svg, const Path& artFolder, const Path& scratch) {
    const SvgDocument document(svg);
    const atlas::Box frame = FrameOf(document);
    const float width = frame.right - frame.left;
    const float height = frame.top - frame.bottom;
    const atlas::Box border = BorderOf(document, width, height);

    const std::vector<float> givenScale = document.Numbers("data-scale", 1);
    const float scale = givenScale.empty() ? 1 : givenScale[0];
    if (scale <= 0) document.Fail("data-scale", "must be above 0");
    if (std::max(width, height) * scale > kLargestSide)
        document.Fail("viewBox", "is too large for the atlas; use tiles, slices or data-scale");
    // Even a sliver gets one texel: 0.3 units at scale 1 round to 0 and are raised to 1. ToSprite
    // relies on this when it reads the first pixel.
    const auto texels = [&](float length) { return std::max(1, static_cast<int>(std::lround(length * scale))); };

    Sheet sheet{.source = svg.string()};
    for (const Variant& variant : VariantsOf(document, artFolder)) {
        // The label is the first part of the path below the art folder: fish/river/cod.svg gets
        // the label "fish" and the key "cod" plus any suffix.
        const atlas::SpriteRecord record{.key = ToName(svg.stem().string() + variant.suffix, svg),
                                         .label = ToName(svg.lexically_relative(artFolder).begin()->string(), svg),
                                         .frame = frame,
                                         .border = border};
        sheet.sprites.push_back(
            ToSprite(record, document.Rasterise(texels(width), texels(height), variant.attributes, scratch)));
    }
    return sheet;
}

}  // namespace saltpaw::packer
