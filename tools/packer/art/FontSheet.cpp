/*
 * Turns a font file into distance-field glyphs, kerning pairs and aliases. AddFont reads the
 * settings and chooses the glyphs; Flatten breaks each outline into straight segments, and
 * DrawGlyph asks SignedDistance about the centre of each texel. Outlines are measured in texels
 * with y pointing up, while the records hold ems, so boxes and advances don't depend on the
 * field's resolution.
 */
#include "tools/packer/art/FontSheet.h"

#include <stb_truetype.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <map>

namespace saltpaw::packer {
namespace {

using Point = glm::vec2;

struct Segment {
    Point from, to;
};

/// A glyph's contours as straight pieces, in texels.
std::vector<Segment> Flatten(const stbtt_fontinfo& font, int glyph, float scale) {
    constexpr int kStepsPerCurve = 8;
    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetGlyphShape(&font, glyph, &vertices);
    std::vector<Segment> segments;
    Point pen{};
    // Drops pieces of no length, which would make SignedDistance divide by zero when it projects a
    // point onto them.
    const auto lineTo = [&](Point point) {
        if (point != pen) segments.push_back({pen, point});
        pen = point;
    };
    for (const stbtt_vertex& vertex : std::span(vertices, count)) {
        const Point start = pen;
        const Point end = Point(vertex.x, vertex.y) * scale;
        const Point first = Point(vertex.cx, vertex.cy) * scale;
        const Point second = Point(vertex.cx1, vertex.cy1) * scale;
        if (vertex.type == STBTT_vmove) pen = end;
        // Steps 1 to 7 give the points at t = 1/8 to 7/8, and the lineTo after the loop adds the
        // exact end. Lines and moves add nothing here. A move has already put the pen at its end,
        // so its lineTo adds no segment either.
        for (int step = 1; step < kStepsPerCurve; ++step) {
            const float t = float(step) / kStepsPerCurve, s = 1 - t;
            if (vertex.type == STBTT_vcurve) lineTo(s * s * start + 2 * s * t * first + t * t * end);
            if (vertex.type == STBTT_vcubic)
                lineTo(s * s * s * start + 3 * s * s * t * first + 3 * s * t * t * second + t * t * t * end);
        }
        lineTo(end);
    }
    stbtt_FreeShape(&font, vertices);
    return segments;
}

/// Positive inside the shape.
float SignedDistance(const std::vector<Segment>& shape, Point point) {
    // Starting at the spread caps the result, which DrawGlyph needs to fit it into a byte.
    float nearest = atlas::kGlyphSpread;
    int winding = 0;
    for (const auto& [from, to] : shape) {
        const Point along = to - from, offset = point - from;
        const float t = std::clamp(dot(offset, along) / dot(along, along), 0.0f, 1.0f);
        nearest = std::min(nearest, length(offset - t * along));
        // One end counts as on or below the row and the other as above it, so a contour passing
        // through a corner on the row is counted once. Level segments drop out, which keeps
        // along.y from being zero below. Crossings to the right add 1 going up and subtract 1
        // going down; a hole drawn against its outer contour sums to 0 and so lies outside.
        const bool crossesRow = (from.y <= point.y) != (to.y <= point.y);
        if (crossesRow && along.x * offset.y / along.y > offset.x) winding += along.y > 0 ? 1 : -1;
    }
    return winding != 0 ? nearest : -nearest;
}

/// `margin` is how far beyond the contour, in texels, anything is ever drawn.
Unplaced<atlas::GlyphRecord> DrawGlyph(const std::vector<Segment>& shape, float margin) {
    // A blank such as a space has no contour. Its bitmap stays empty, and AddFont still gives it
    // an advance.
    if (shape.empty()) return {};
    Point low = shape.front().from, high = low;
    // Looking at the ends is enough: contours are closed, so each start is also the end of another
    // segment.
    for (const Segment& segment : shape) {
        low = min(low, segment.to);
        high = max(high, segment.to);
    }
    low = floor(low - margin);
    high = ceil(high + margin);

    Bitmap bitmap{.width = static_cast<int>(high.x - low.x), .height = static_cast<int>(high.y - low.y)};
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Rows run down while y runs up, so the centres of row 0 lie half a texel below
            // high.y.
            const float distance = SignedDistance(shape, {low.x + float(x) + 0.5f, high.y - float(y) - 0.5f});
            // Maps the far outside to 0, the contour to 128 and the deep inside to 255. Half a
            // spread inside gives 127.5 * 1.5 = 191.25, stored as 191.
            const auto value = static_cast<std::uint8_t>(std::lround(127.5f * (1 + distance / atlas::kGlyphSpread)));
            bitmap.pixels.push_back({value, value, value, value});
        }
    }
    low /= atlas::kGlyphTexelsPerEm;
    high /= atlas::kGlyphTexelsPerEm;
    return {{.box = {low.x, low.y, high.x, high.y}}, std::move(bitmap)};
}

/// The font's glyph for each character that the settings ask for and the font has.
std::map<std::uint32_t, int> ChooseGlyphs(const stbtt_fontinfo& font, const YAML::Node& settings) {
    std::map<std::uint32_t, int> glyphs;
    for (const YAML::Node& range : Require(settings, "characters")) {
        const auto [first, last] = range.as<std::pair<int, int>>();
        for (int character = first; character <= last; ++character)
            if (const int glyph = stbtt_FindGlyphIndex(&font, character)) glyphs[character] = glyph;
    }
    // Runs after the ranges, so a substitute replaces the character's own glyph. The borrowed
    // glyph is filed under the original character.
    for (const auto& entry : settings["substitutes"])
        glyphs[entry.first.as<char>()] = stbtt_FindGlyphIndex(&font, entry.second.as<char>());
    return glyphs;
}

// "#FF8000" is cut at 1, 3 and 5 into 255, 128 and 0. Alpha is full, so the premultiplied colour
// equals the written one.
atlas::Pixel ToPixel(const YAML::Node& node) {
    const auto text = node.as<std::string>();
    if (text.size() != 7 || text[0] != '#' || text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        throw YAML::Exception(node.Mark(), "a colour is written \"#RRGGBB\"");
    const auto channel = [&](int at) { return static_cast<std::uint8_t>(std::stoi(text.substr(at, 2), nullptr, 16)); };
    return {channel(1), channel(3), channel(5), 255};
}

void AddFont(Sheet& sheet, const YAML::Node& settings) {
    // These bytes must outlive `font`, because stb_truetype keeps a pointer to them instead of a
    // copy.
    const std::string file = ReadFile(Require(settings, "file").as<std::string>());
    stbtt_fontinfo font;
    if (!stbtt_InitFont(&font, reinterpret_cast<const unsigned char*>(file.data()), 0))
        throw YAML::Exception(settings["file"].Mark(), "file is not a font");
    // For a font with 1000 units to the em this is 0.001, so an advance of 500 units becomes 0.5
    // em.
    const float toEms = stbtt_ScaleForMappingEmToPixels(&font, 1);

    int capHeight = 0;
    stbtt_GetCodepointBox(&font, 'H', nullptr, nullptr, nullptr, &capHeight);
    sheet.font = {.capHeight = float(capHeight) * toEms,
                  .lineHeight = Require(settings, "lineHeight").as<float>(),
                  .outlineWidth = Require(settings, "outlineWidth").as<float>(),
                  .dropOffset = Require(settings, "dropOffset").as<float>(),
                  .outlineColor = ToPixel(Require(settings, "outlineColor"))};
    constexpr float kSoftEdge = 2;
    // The field can't tell distances beyond kGlyphSpread apart, so the outline and its soft edge
    // must fit within it.
    const float margin = sheet.font.outlineWidth * atlas::kGlyphTexelsPerEm + kSoftEdge;
    if (margin > atlas::kGlyphSpread)
        throw YAML::Exception(settings["outlineWidth"].Mark(), "outlineWidth is too wide");

    const auto letterSpacing = Require(settings, "letterSpacing").as<float>();
    const std::map<std::uint32_t, int> glyphs = ChooseGlyphs(font, settings);
    for (const auto& [character, glyph] : glyphs) {
        int advance = 0;
        stbtt_GetGlyphHMetrics(&font, glyph, &advance, nullptr);
        auto& added =
            sheet.glyphs.emplace_back(DrawGlyph(Flatten(font, glyph, toEms * atlas::kGlyphTexelsPerEm), margin));
        added.record.codePoint = character;
        added.record.advance = float(advance) * toEms + letterSpacing;
        // Tries every ordered pair of chosen characters, since "AV" and "VA" may differ, and keeps
        // those with kerning.
        for (const auto& [next, nextGlyph] : glyphs)
            if (const int kerning = stbtt_GetGlyphKernAdvance(&font, glyph, nextGlyph))
                sheet.kerning.push_back({character, next, float(kerning) * toEms});
    }
    for (const auto& entry : settings["sprites"])
        sheet.aliases.push_back({ToName(entry.first.as<std::string>(), sheet.source),
                                 ToName(entry.second.as<std::string>(), sheet.source)});
}

}  // namespace

Sheet DrawFont(const Path& settings) {
    Sheet sheet{.source = settings.string()};
    ReadYaml(settings, [&](const YAML::Node& root) { AddFont(sheet, root); });
    return sheet;
}

}  // namespace saltpaw::packer
