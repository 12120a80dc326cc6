#pragma once

#include "engine/render/DrawList.h"

namespace saltpaw {

class AlphaMap;

/// The same picture as a draw list's, for fewer and cheaper pixels, which is what software drawing pays for. A grid is
/// laid over the canvas, and large polygons lose the cells in which they are clear or will be painted over.
/// Once warm, it allocates nothing.
class PaintPlan {
public:
    /// From the cheapest to the one that can paint anything. Copy takes opaque texels one to a pixel, as they are, and
    /// covers what is behind without blending.
    enum class Shader { Flat, Copy, Tinted, Full };

    /// A run of indices for one draw call.
    struct Pass {
        std::uint32_t firstIndex, indexCount;
        Shader shader;
    };

    explicit PaintPlan(const AlphaMap& alpha);
    ~PaintPlan();

    void Rebuild(const DrawList& list, glm::ivec2 canvasSize);

    std::span<const DrawList::Vertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    std::span<const Pass> Passes() const { return _passes; }

private:
    struct Shape;

    void CollectShapes(const DrawList& list);
    void ChooseShaders();
    void FindCovers();
    void AddShownCells(int index);
    void Add(std::span<const DrawList::Vertex> corners, Shader shader);

    bool IsLarge(const Shape& shape) const;
    /// Calls `visit(column, row, box)` for the cells that the shape can reach, with the box around their pixel centres.
    void ForEachCell(const Shape& shape, const auto& visit) const;

    const AlphaMap& _alpha;
    glm::ivec2 _canvasSize{0};
    int _cellSize = 1;
    std::vector<Shape> _shapes;
    std::vector<int> _covers;           ///< For each cell, the last shape that hides all of it, or -1.
    std::vector<std::uint64_t> _shown;  ///< For each row, a bit for each cell that the shape at hand must paint.
    std::vector<DrawList::Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Pass> _passes;
};

}  // namespace saltpaw
