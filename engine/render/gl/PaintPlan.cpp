#include "engine/render/gl/PaintPlan.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include "engine/render/gl/AlphaMap.h"

namespace saltpaw {
namespace {

using Vertex = DrawList::Vertex;
using Corners = std::span<const Vertex>;

constexpr int kColumns = 48;
/// Software drawing shades squares of this many pixels a side, so cells are made of whole ones.
constexpr int kShadedSquare = 4;
/// A polygon of fewer cells than this is painted whole.
constexpr float kLargeCells = 24;
/// The tinted shader is worth a draw call from this share of the canvas on, and only so many times a frame.
constexpr float kTintedCanvasShare = 0.15f;
constexpr int kMostTintedPasses = 4;
/// The copy shader is worth a draw call for an opaque polygon of this share of the canvas.
constexpr float kCopyCanvasShare = 0.02f;
constexpr int kMostCopyPasses = 4;
/// In texels, how far the corners of a copy may stray from one texel to a pixel.
constexpr float kCopySlack = 0.02f;
constexpr std::size_t kUsualShapes = 4096;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Extent BoxAround(Corners corners, Vec2 Vertex::* point) {
    Extent box{corners[0].*point, corners[0].*point};
    for (const Vertex& corner : corners) box = {glm::min(box.min, corner.*point), glm::max(box.max, corner.*point)};
    return box;
}

bool IsGlyph(const Vertex& vertex) {
    return vertex.gain != 1 || vertex.bias != 0;
}

/// Whether the texel times the colour is all there is to it.
bool IsOnlyTinted(const Vertex& vertex) {
    const auto [red, green, blue, opacity] = vertex.emission;
    const bool isOverbright = std::max({vertex.color[0], vertex.color[1], vertex.color[2]}) > opacity;
    return !IsGlyph(vertex) && red == 0 && green == 0 && blue == 0 && !isOverbright;
}

Vertex Mix(Vertex from, const Vertex& to, float t) {
    from.position += (to.position - from.position) * t;
    from.texel += (to.texel - from.texel) * t;
    for (const auto pixel : {&Vertex::color, &Vertex::emission}) {
        for (int i = 0; i < 4; ++i)
            (from.*pixel)[i] = std::uint8_t(std::lround(Lerp(float((from.*pixel)[i]), float((to.*pixel)[i]), t)));
    }
    return from;
}

/// The part of a convex polygon that lies in a box.
class Piece {
public:
    Piece(Corners whole, const Extent& box) : _count(whole.size()) {
        std::ranges::copy(whole, _corners.begin());
        for (const int axis : {0, 1}) {
            Cut(axis, box.min[axis], 1);
            Cut(axis, box.max[axis], -1);
        }
    }

    Corners Outline() const { return {_corners.data(), _count}; }

private:
    void Cut(int axis, float limit, float sense) {
        const auto depth = [&](const Vertex& corner) { return (corner.position[axis] - limit) * sense; };
        const auto before = _corners;
        const std::size_t count = _count;
        _count = 0;
        for (std::size_t i = 0; i < count && _count + 2 <= _corners.size(); ++i) {
            const Vertex& from = before[i];
            const Vertex& to = before[(i + 1) % count];
            if (depth(from) >= 0) _corners[_count++] = from;
            if (depth(from) * depth(to) >= 0) continue;
            _corners[_count] = Mix(from, to, depth(from) / (depth(from) - depth(to)));
            _corners[_count++].position[axis] = limit;
        }
    }

    std::array<Vertex, 18> _corners;  ///< A `Polygon`'s most, one for each cut, and room to spare.
    std::size_t _count;
};

/// Tells which texels a polygon shows in a part of the canvas.
class TexelMap {
public:
    explicit TexelMap(Corners corners) : _origin(corners[0]), _all(BoxAround(corners, &Vertex::texel)) {
        // The largest triangle of the fan gives the most exact map.
        const auto sides = [&](std::size_t i, Vec2 Vertex::* point) {
            return glm::mat2(corners[i - 1].*point - _origin.*point, corners[i].*point - _origin.*point);
        };
        const auto size = [&](std::size_t i) { return std::abs(glm::determinant(sides(i, &Vertex::position))); };
        std::size_t best = 2;
        for (std::size_t i = 3; i < corners.size(); ++i) best = size(i) > size(best) ? i : best;
        _axes = sides(best, &Vertex::texel) * glm::inverse(sides(best, &Vertex::position));
    }

    Extent Under(const Extent& box) const {
        const Vec2 center = _origin.texel + _axes * (box.Center() - _origin.position);
        const Vec2 reach = (glm::abs(_axes[0]) * box.Size().x + glm::abs(_axes[1]) * box.Size().y) / 2.0f;
        return {glm::clamp(center - reach, _all.min, _all.max), glm::clamp(center + reach, _all.min, _all.max)};
    }

private:
    const Vertex& _origin;
    Extent _all;
    glm::mat2 _axes;
};

/// Whether the polygon shows its texels one to a pixel, upright and unmirrored, and white.
bool IsPlainCopy(Corners corners) {
    const auto isWhite = [](const Vertex& corner) { return corner.color == atlas::Pixel{255, 255, 255, 255}; };
    if (!std::ranges::all_of(corners, isWhite) || !std::ranges::all_of(corners, IsOnlyTinted)) return false;
    // Pages run top down, the canvas bottom up.
    const Vec2 start = corners[0].texel - Vec2(1, -1) * corners[0].position;
    const auto isInStep = [&](const Vertex& corner) {
        return glm::all(
            glm::lessThan(glm::abs(corner.texel - Vec2(1, -1) * corner.position - start), Vec2(kCopySlack)));
    };
    return std::ranges::all_of(corners, isInStep);
}

}  // namespace

/// One convex polygon of the list.
struct PaintPlan::Shape {
    int Page() const { return static_cast<int>(corners[0].page); }

    /// Cut up, these would show faint seams, as a corner's colour has only eight bits.
    bool IsFlatGradient() const {
        const auto differs = [&](const Vertex& corner) { return corner.color != corners[0].color; };
        return shader == Shader::Flat && std::ranges::any_of(corners, differs);
    }

    bool Contains(const Extent& box) const {
        const Vertex* from = &corners.back();
        for (const Vertex& to : corners) {
            const Vec2 edge = (to.position - from->position) * (signedArea > 0 ? 1.0f : -1.0f);
            const Vec2 outermost(edge.y > 0 ? box.max.x : box.min.x, edge.x > 0 ? box.min.y : box.max.y);
            if (Cross(edge, outermost - from->position) < 0) return false;
            from = &to;
        }
        return true;
    }

    Corners corners;
    float signedArea;  ///< Positive if it runs counter-clockwise.
    Shader shader;
};

PaintPlan::PaintPlan(const AlphaMap& alpha) : _alpha(alpha) {
    _shapes.reserve(kUsualShapes);
    _vertices.reserve(kUsualShapes * 4);
    _indices.reserve(kUsualShapes * 6);
}

PaintPlan::~PaintPlan() = default;

void PaintPlan::Rebuild(const DrawList& list, glm::ivec2 canvasSize) {
    _canvasSize = canvasSize;
    _cellSize = (canvasSize.x / (kColumns * kShadedSquare) + 1) * kShadedSquare;
    _shown.assign(canvasSize.y / _cellSize + 1, 0);
    _covers.assign(_shown.size() * kColumns, -1);
    _vertices.clear();
    _indices.clear();
    _passes.clear();

    CollectShapes(list);
    ChooseShaders();
    FindCovers();
    for (int i = 0; i < std::ssize(_shapes); ++i) {
        if (IsLarge(_shapes[i]) && !_shapes[i].IsFlatGradient()) {
            AddShownCells(i);
        } else {
            Add(_shapes[i].corners, _shapes[i].shader);
        }
    }
}

void PaintPlan::CollectShapes(const DrawList& list) {
    _shapes.clear();
    const Corners vertices = list.Vertices();
    for (const DrawList::Batch& batch : list.Batches()) {
        // The list holds each polygon as a fan of triangles around its first corner.
        const std::span indices = list.Indices().subspan(batch.firstIndex, batch.indexCount);
        for (std::size_t i = 0; i < indices.size();) {
            const std::uint32_t first = indices[i];
            const auto spoke = [&](std::size_t at) {
                return vertices[indices[at]].position - vertices[first].position;
            };
            float area = 0;
            for (; i < indices.size() && indices[i] == first; i += 3) area += Cross(spoke(i + 1), spoke(i + 2)) / 2;
            const Corners corners = vertices.subspan(first, indices[i - 1] + 1 - first);
            const Shader textured = std::ranges::all_of(corners, IsOnlyTinted) ? Shader::Tinted : Shader::Full;
            _shapes.push_back({corners, area, batch.isFlat ? Shader::Flat : textured});
        }
    }
}

void PaintPlan::ChooseShaders() {
    const float canvasArea = float(_canvasSize.x * _canvasSize.y);
    int copiesLeft = kMostCopyPasses;
    for (auto shape = _shapes.begin(); shape != _shapes.end(); ++shape) {
        const bool isWorthwhile = std::abs(shape->signedArea) > kCopyCanvasShare * canvasArea && IsLarge(*shape);
        if (shape->shader != Shader::Tinted || !isWorthwhile || !IsPlainCopy(shape->corners)) continue;
        if (!_alpha.IsOpaque(shape->Page(), BoxAround(shape->corners, &Vertex::texel))) continue;
        const bool isNewPass = shape == _shapes.begin() || std::prev(shape)->shader != Shader::Copy;
        if (isNewPass && copiesLeft-- <= 0) break;
        shape->shader = Shader::Copy;
    }

    const float worthwhile = kTintedCanvasShare * canvasArea;
    int passesLeft = kMostTintedPasses;
    for (auto run = _shapes.begin(), end = run; run != _shapes.end(); run = end) {
        float area = 0;
        for (; end != _shapes.end() && end->shader == run->shader; ++end) area += std::abs(end->signedArea);
        if (run->shader != Shader::Tinted || (area > worthwhile && passesLeft-- > 0)) continue;
        for (Shape& shape : std::span(run, end)) shape.shader = Shader::Full;
    }
}

bool PaintPlan::IsLarge(const Shape& shape) const {
    return std::abs(shape.signedArea) >= kLargeCells * float(_cellSize * _cellSize) && !IsGlyph(shape.corners[0]);
}

void PaintPlan::ForEachCell(const Shape& shape, const auto& visit) const {
    const Extent bounds = BoxAround(shape.corners, &Vertex::position);
    const auto cellAt = [&](Vec2 point) { return glm::clamp(glm::ivec2(point), {0, 0}, _canvasSize - 1) / _cellSize; };
    const glm::ivec2 first = cellAt(bounds.min), last = cellAt(bounds.max);
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column) {
            const glm::ivec2 corner = glm::ivec2(column, row) * _cellSize;
            // A little beyond the centres, as the device rounds positions.
            visit(column, row, Extent{Vec2(corner) + 0.4f, Vec2(glm::min(corner + _cellSize, _canvasSize)) - 0.4f});
        }
    }
}

void PaintPlan::FindCovers() {
    for (int i = static_cast<int>(_shapes.size()) - 1; i > 0; --i) {
        const Shape& shape = _shapes[i];
        const auto isSeeThrough = [](const Vertex& corner) { return corner.color[3] < 255; };
        if (!IsLarge(shape) || std::ranges::any_of(shape.corners, isSeeThrough)) continue;
        const TexelMap texels(shape.corners);
        ForEachCell(shape, [&](int column, int row, const Extent& box) {
            int& cover = _covers[row * kColumns + column];
            if (cover >= 0 || !shape.Contains(box)) return;
            if (shape.shader == Shader::Flat || _alpha.IsOpaque(shape.Page(), texels.Under(box))) cover = i;
        });
    }
}

void PaintPlan::AddShownCells(int index) {
    const Shape& shape = _shapes[index];
    const TexelMap texels(shape.corners);
    ForEachCell(shape, [&](int column, int row, const Extent& box) {
        if (_covers[row * kColumns + column] > index) return;
        if (shape.shader != Shader::Flat && _alpha.IsClear(shape.Page(), texels.Under(box))) return;
        _shown[row] |= std::uint64_t(1) << column;
    });

    // Each run of cells in a row makes one piece with the same run in the rows above it.
    for (int row = 0; row < std::ssize(_shown); ++row) {
        while (_shown[row] != 0) {
            const int left = std::countr_zero(_shown[row]);
            const int width = std::countr_one(_shown[row] >> left);
            const std::uint64_t run = ((std::uint64_t(1) << width) - 1) << left;
            int end = row;
            while (end < std::ssize(_shown) && (_shown[end] & (run | run << 1 | run >> 1)) == run)
                _shown[end++] &= ~run;
            const Extent box{Vec2(left, row) * float(_cellSize), Vec2(left + width, end) * float(_cellSize)};
            Add(Piece(shape.corners, box).Outline(), shape.shader);
        }
    }
}

void PaintPlan::Add(Corners corners, Shader shader) {
    if (corners.size() < 3) return;
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
    if (_passes.empty() || _passes.back().shader != shader)
        _passes.push_back({static_cast<std::uint32_t>(_indices.size()), 0, shader});
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        for (const std::uint32_t index : {first, first + i - 1, first + i}) _indices.push_back(index);
        _passes.back().indexCount += 3;
    }
}

}  // namespace saltpaw
