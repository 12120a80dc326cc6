/*
 * Turns sprites and glyphs into clipped triangles in canvas pixels. A shape starts as a quad in
 * local coordinates, or several if its sprite is sliced or tiled; fills are cut there, then the
 * corners move to the canvas, where the clip is cut and vertices are written. Begin must come
 * first, as it lays down the canvas clip that the rest relies on, and SetView must precede
 * SetTransform, which builds on it. Batches follow the order of the calls, so later shapes paint
 * over earlier ones.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

namespace saltpaw {
namespace {

/// Plain colour over less of the screen than this is not worth a draw call of its own.
constexpr float kFlatScreenShare = 0.2f;

atlas::Pixel ToPixel(Vec4 color) {
    // The conversion to bytes truncates, so the added half makes it round. Clamping first keeps
    // the highest value at 255.5, which still fits.
    const Vec4 bytes = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
    return {std::uint8_t(bytes.r), std::uint8_t(bytes.g), std::uint8_t(bytes.b), std::uint8_t(bytes.a)};
}

Vec4 Premultiplied(Color color) {
    const float alpha = Clamp01(color.a);
    return {color.r * alpha, color.g * alpha, color.b * alpha, alpha};
}

/// Upside down, as a page's first row is its top.
Extent TexelsOf(const atlas::Region& region) {
    return {Vec2(region.x, region.y + region.height), Vec2(region.x + region.width, region.y)};
}

/// The upright box around an area whose axes have been turned and stretched, and whose centre has moved.
Extent BoxAround(Vec2 center, const glm::mat2& axes, Vec2 size) {
    // A square of side 2 turned by 45 degrees reaches 1.41 from its centre instead of 1.
    const Vec2 reach = (glm::abs(axes[0] * size.x) + glm::abs(axes[1] * size.y)) / 2.0f;
    return {center - reach, center + reach};
}

/// The box around all that a map takes into `area`. It is empty under a map that flattens the plane.
Extent Unproject(const Affine& map, const Extent& area) {
    const glm::mat2 axes{Vec2(map.x), Vec2(map.y)};
    if (glm::determinant(axes) == 0) return {};
    const glm::mat2 back = glm::inverse(axes);
    return BoxAround(back * (area.Center() - Vec2(map.origin)), back, area.Size());
}

/// Where `part` of `from` lands when `from` is laid over `to`.
Extent Map(const Extent& part, const Extent& from, const Extent& to) {
    // Neither side of `from` may be zero. `to` may be upside down, as the texels are.
    const auto map = [&](Vec2 point) { return glm::mix(to.min, to.max, (point - from.min) / from.Size()); };
    return {map(part.min), map(part.max)};
}

Extent FilledPart(Extent area, const Fill& fill) {
    // With amount 0.25 and a width of 100, FromLeft pulls the right edge in by 75.
    const Vec2 missing = area.Size() * (1 - fill.amount);
    if (fill.method == FillMethod::FromLeft) area.max.x -= missing.x;
    if (fill.method == FillMethod::FromRight) area.min.x += missing.x;
    if (fill.method == FillMethod::FromBottom) area.max.y -= missing.y;
    if (fill.method == FillMethod::FromTop) area.min.y += missing.y;
    return area;
}

struct Span {
    float from, to;
};

/// Lays one axis of a sprite over one axis of an area, as pairs of a local span and the sprite's span that it shows.
struct Axis {
    Span area, frame;
    float lowBorder, highBorder;
    Span visible;  ///< Tiles outside it are skipped.

    void ForEachSpan(const SpriteStyle& style, const auto& visit) const {
        if (style.mode == DrawMode::Simple) return visit(area, frame);

        // Borders that do not fit shrink until they meet.
        const float borders = lowBorder + highBorder;
        // Two borders of 10 at pixel size 1 in an area 12 long give 0.6, so that each takes 6 and
        // the middle is empty.
        const float pixel = borders > 0 ? std::min(style.pixelSize, (area.to - area.from) / borders) : 0;
        const Span middle{area.from + lowBorder * pixel, area.to - highBorder * pixel};
        Span source{frame.from + lowBorder, frame.to - highBorder};
        if (lowBorder > 0) visit(Span{area.from, middle.from}, Span{frame.from, source.from});
        if (highBorder > 0) visit(Span{middle.to, area.to}, Span{source.to, frame.to});

        const float tile = (source.to - source.from) * style.pixelSize;
        // Borders that use up the whole frame leave no middle to show. One pixel around the seam
        // is stretched instead: a seam at 8 gives 7.5 to 8.5.
        if (tile <= 0) source = {source.from - 0.5f, source.to + 0.5f};
        if (tile <= 0 || style.mode != DrawMode::Tiled) return visit(middle, source);

        // Computed from the index rather than summed up, so that neighbouring tiles share exactly
        // the same edge. The limit cuts the last tile short, and its source span shrinks with it.
        const auto edge = [&](int index) { return std::min(middle.from + float(index) * tile, middle.to); };
        // Starts at the tile that holds the first visible point: 100 units into the middle with
        // tiles of 32, that is tile 3, which begins at 96.
        const int first = static_cast<int>(std::max(visible.from - middle.from, 0.0f) / tile);
        for (int i = first; edge(i) < std::min(middle.to, visible.to); ++i)
            visit(Span{edge(i), edge(i + 1)},
                  Span{source.from, source.from + (edge(i + 1) - edge(i)) / style.pixelSize});
    }
};

}  // namespace

/// What all the polygons of one sprite or glyph share.
struct DrawList::Brush {
    // Borrowed, so a brush must not outlive the call that made it.
    const SpriteStyle& style;
    Extent area;  ///< What the fill and the gradient refer to.
    int page = 0;
    Vec4 texel{1};  ///< The colour of a solid sprite.
    float gain = 1, bias = 0;
    bool isFlat = false;
};

void DrawList::Begin(Vec2 canvasSize) {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    // The canvas stays at the bottom of the stack, so that front() and back() are valid from here
    // on.
    _clips.assign(1, Extent{{0, 0}, canvasSize});
    SetView({});
}

void DrawList::SetView(const Affine& toCanvas) {
    _view = _toCanvas = toCanvas;
}

void DrawList::SetTransform(const Affine& localToView) {
    // Starts from the view each time, so transforms replace one another and do not add up. Axes go
    // through Vector, as only the origin may pick up the view's offset.
    _toCanvas = {
        .x = _view.Vector(localToView.x), .y = _view.Vector(localToView.y), .origin = _view.Point(localToView.origin)};
}

Rect DrawList::ViewBounds() const {
    // Uses the canvas and not the innermost clip, so pushed clips do not narrow the result.
    const Extent bounds = Unproject(_view, _clips.front());
    return Rect::FromCorners(bounds.min, bounds.max);
}

Extent DrawList::Clipped(const Extent& local) const {
    const glm::mat2 axes{Vec2(_toCanvas.x), Vec2(_toCanvas.y)};
    // The box around a turned area is larger than the area itself. A visible result can therefore
    // still yield no triangles, but an empty one means that nothing can show.
    return BoxAround(_toCanvas.Point(local.Center()), axes, local.Size()).Intersection(_clips.back());
}

bool DrawList::IsVisible(const Rect& area) const {
    return area.width > 0 && area.height > 0 && !Clipped(Extent::Of(area)).IsEmpty();
}

void DrawList::PushClip(const Rect& area) {
    // Already intersected with the clip below it, so testing the top one is enough. It is fixed in
    // canvas pixels, and later transforms do not move it.
    _clips.push_back(Clipped(Extent::Of(area)));
}

void DrawList::PopClip() {
    if (_clips.size() > 1) _clips.pop_back();
}

void DrawList::AddSprite(const Sprite* sprite, const Rect& area, const SpriteStyle& style) {
    // Emission is scaled by alpha too, so a shape that is clear at both ends has nothing to add.
    const bool isClear = style.color.a <= 0 && style.bottomColor.value_or(style.color).a <= 0;
    if (isClear || style.fill.amount <= 0 || !IsVisible(area)) return;
    Brush brush{.style = style, .area = Extent::Of(area), .page = _white.page};
    if (sprite && !sprite->Record().isSolid) {
        brush.page = sprite->Record().region.page;
        return AddPatches(*sprite, brush);
    }

    if (sprite) {
        const auto [red, green, blue, alpha] = sprite->Record().solidColor;
        if (alpha == 0) return;
        brush.texel = Vec4(red, green, blue, alpha) / 255.0f;
    }
    // 1000 by 500 pixels on a 1920 by 1080 canvas are a share of 0.24, enough to be flat.
    const Vec2 share = Clipped(brush.area).Size() / _clips.front().Size();
    const bool emits = style.emission.r > 0 || style.emission.g > 0 || style.emission.b > 0;
    brush.isFlat = !emits && share.x * share.y > kFlatScreenShare;
    AddQuad(brush.area, TexelsOf(_white), brush);
}

void DrawList::AddGlyph(const atlas::GlyphRecord& glyph, Vec2 origin, float fontSize, Color color, float grow) {
    const Extent box = Extent::Of(glyph.box);
    const Extent area{origin + box.min * fontSize, origin + box.max * fontSize};
    if (color.a <= 0 || area.IsEmpty() || Clipped(area).IsEmpty()) return;

    // Under uneven stretching, the mean of the two axes has to serve, as a glyph has a single
    // gain.
    const float pixelsPerUnit = (Length(Vec2(_toCanvas.x)) + Length(Vec2(_toCanvas.y))) / 2;
    const float pixelsPerTexel = pixelsPerUnit * fontSize / atlas::kGlyphTexelsPerEm;
    // The field climbs from 0 to 1 over twice the spread, so this gain makes coverage rise by 1
    // per canvas pixel. At half a pixel per texel and no growth, gain is 12 and bias -5.5: the
    // contour's 0.5 gives coverage 0.5.
    AddQuad(area, TexelsOf(glyph.region),
            {.style = {.color = color},
             .area = area,
             .page = glyph.region.page,
             .gain = 2 * atlas::kGlyphSpread * pixelsPerTexel,
             .bias = 0.5f + (grow * atlas::kGlyphTexelsPerEm - atlas::kGlyphSpread) * pixelsPerTexel});
}

void DrawList::AddPatches(const Sprite& sprite, const Brush& brush) {
    const atlas::SpriteRecord& record = sprite.Record();
    const Extent frame = Extent::Of(record.frame);
    const Extent content = Extent::Of(record.content);
    // Only tiling reads this. It is the clip taken back to local space, so that a huge area costs
    // no more than the tiles near the screen.
    const Extent visible = brush.style.mode == DrawMode::Tiled ? Unproject(_toCanvas, _clips.back()) : brush.area;
    const auto axis = [&](int i, float lowBorder, float highBorder) {
        const auto along = [i](const Extent& extent) { return Span{extent.min[i], extent.max[i]}; };
        return Axis{along(brush.area), along(frame), lowBorder, highBorder, along(visible)};
    };
    axis(1, record.border.bottom, record.border.top).ForEachSpan(brush.style, [&](Span y, Span sourceY) {
        axis(0, record.border.left, record.border.right).ForEachSpan(brush.style, [&](Span x, Span sourceX) {
            const Extent patch{{x.from, y.from}, {x.to, y.to}};
            const Extent source{{sourceX.from, sourceY.from}, {sourceX.to, sourceY.to}};
            // The empty margin of a drawing is not on the page. If a source of 0 to 10 has content
            // from 2 on, a patch of 0 to 20 is drawn from 4.
            const Extent shown = source.Intersection(content);
            if (shown.IsEmpty() || patch.IsEmpty()) return;
            // A side without a border lets the middle touch the frame's edge. It then does not
            // count as the middle, and Frame still draws it.
            const bool isMiddle = sourceX.from > frame.min.x && sourceX.to < frame.max.x &&
                                  sourceY.from > frame.min.y && sourceY.to < frame.max.y;
            if (isMiddle && brush.style.mode == DrawMode::Frame) return;
            AddQuad(Map(shown, source, patch), Map(shown, content, TexelsOf(record.region)), brush);
        });
    });
}

void DrawList::AddQuad(const Extent& local, const Extent& texels, const Brush& brush) {
    Polygon quad(local, texels);
    const Fill& fill = brush.style.fill;
    if (fill.amount >= 1) return AddPolygon(quad, brush);

    if (fill.method != FillMethod::Clockwise && fill.method != FillMethod::CounterClockwise) {
        // Cut against the whole area and not this quad, so that all patches of a sliced sprite
        // stop at one common line.
        quad.CutTo(FilledPart(brush.area, fill));
        return AddPolygon(quad, brush);
    }

    // A sector is convex only up to a half turn, so it is cut out in two.
    const float sense = fill.method == FillMethod::Clockwise ? 1 : -1;
    // The way a clock hand's tip moves at this angle from twelve: clockwise, right at 0 and down
    // at a quarter turn.
    const auto onwards = [&](float angle) { return Vec2(sense * std::cos(angle), -std::sin(angle)); };
    const float end = fill.amount * 2 * kPi;
    // At 0.75 clockwise, the right half stays whole and the left half keeps its lower quarter. Up
    // to 0.5, the second pass is not reached.
    for (const float start : {0.0f, kPi}) {
        if (start >= end) break;
        Polygon sector = quad;
        sector.Cut(brush.area.Center(), {start == 0 ? sense : -sense, 0});
        if (end < start + kPi) sector.Cut(brush.area.Center(), -onwards(end));
        AddPolygon(sector, brush);
    }
}

void DrawList::AddPolygon(Polygon polygon, const Brush& brush) {
    // Clips are in canvas pixels, so corners move before the cut. Their height is left alone, as
    // the gradient below measures it in local units.
    for (Polygon::Corner& corner : polygon.Corners()) corner.position = _toCanvas.Point(corner.position);
    polygon.CutTo(_clips.back());
    const std::span corners = polygon.Corners();
    if (corners.size() < 3) return;

    const SpriteStyle& style = brush.style;
    const Vec4 top = Premultiplied(style.color) * brush.texel;
    const Vec4 bottom = style.bottomColor ? Premultiplied(*style.bottomColor) * brush.texel : top;
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (const Polygon::Corner& corner : corners) {
        // Measured over the brush's area, so the gradient runs on unbroken across patches and
        // tiles.
        Vec4 color = glm::mix(bottom, top, (corner.height - brush.area.min.y) / brush.area.Size().y);
        // Must be taken before an additive shape loses its alpha, as the emission's alpha carries
        // the opacity.
        const Vec4 emission = Vec4(style.emission.r, style.emission.g, style.emission.b, 1) * color.a;
        if (style.additive) color.a = 0;
        _vertices.push_back({corner.position, corner.texel, ToPixel(color), ToPixel(emission), float(brush.page),
                             brush.gain, brush.bias});
    }

    // A new batch starts only where flatness changes. Sorting them to save draw calls would break
    // the painting order.
    if (_batches.empty() || _batches.back().isFlat != brush.isFlat)
        _batches.push_back({static_cast<std::uint32_t>(_indices.size()), 0, brush.isFlat});
    // A fan around the first corner, which needs a convex polygon: five corners give 0 1 2, 0 2 3
    // and 0 3 4.
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        for (const std::uint32_t index : {first, first + i - 1, first + i}) _indices.push_back(index);
        _batches.back().indexCount += 3;
    }
}

}  // namespace saltpaw
