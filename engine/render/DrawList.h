#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Polygon.h"
#include "engine/render/Sprite.h"

namespace saltpaw {

enum class DrawMode {
    Simple,  ///< Stretched over the area.
    Sliced,  ///< The border keeps its width and the middle stretches.
    Frame,   ///< Sliced, without the middle: for what is covered there anyway.
    Tiled,   ///< The border keeps its width and the middle repeats, from the lower left.
};

/// Which part of an area an amount below 1 keeps.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

struct Fill {
    FillMethod method = FillMethod::FromLeft;  ///< The two round ones start at twelve o'clock.
    float amount = 1;
};

struct SpriteStyle {
    Color color;
    std::optional<Color> bottomColor;  ///< With it, the tint runs from `color` at the top to this.
    Color emission = Color::Black();   ///< Added to the tinted picture; its alpha is not read.
    bool additive = false;             ///< Lightens what is behind instead of covering it.
    DrawMode mode = DrawMode::Simple;
    float pixelSize = 1;  ///< Local units to a pixel of the sprite, for borders and tiles.
    Fill fill;
};

/// The triangles of one frame, in the order in which they are painted. Clipping and fills are cut out of the geometry,
/// so that they cost neither a draw call nor a branch in the shader. Once warm, it allocates nothing.
class DrawList {
public:
    struct Vertex {
        Vec2 position;  ///< Canvas pixels from the lower left.
        Vec2 texel;
        atlas::Pixel color;     ///< Premultiplied.
        atlas::Pixel emission;  ///< Premultiplied; its alpha is the opacity.
        float page;
        float gain, bias;  ///< Applied to the sampled texel, which turns a distance field into coverage.
    };

    /// A run of indices for one draw call. A flat one samples no texture, which is far cheaper in software.
    struct Batch {
        std::uint32_t firstIndex, indexCount;
        bool isFlat;
    };

    explicit DrawList(const atlas::Region& white) : _white(white) {}

    /// Empties the list.
    void Begin(Vec2 canvasSize);
    /// How the space of what follows maps to canvas pixels. Resets the transform.
    void SetView(const Affine& toCanvas);
    /// Where the local coordinates of what follows lie in the view's space.
    void SetTransform(const Affine& localToView);

    /// What the screen shows of the view's space: world units under a camera, pixels for what is drawn on the screen.
    Rect ViewBounds() const;
    /// False if nothing inside this local area can show. Add* tests this by itself.
    bool IsVisible(const Rect& area) const;

    /// Until the matching PopClip, nothing is drawn outside the upright box around this local area. Clips nest.
    void PushClip(const Rect& area);
    void PopClip();

    /// Lays the sprite's frame over a local area. Without a sprite, the area is filled with plain colour.
    void AddSprite(const Sprite* sprite, const Rect& area, const SpriteStyle& style = {});
    /// A glyph with its pen at `origin`, its contour moved outwards by `grow` ems.
    void AddGlyph(const atlas::GlyphRecord& glyph, Vec2 origin, float fontSize, Color color, float grow = 0);

    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    struct Brush;

    /// The part of the canvas that a local area can reach.
    Extent Clipped(const Extent& local) const;
    void AddPatches(const Sprite& sprite, const Brush& brush);
    void AddQuad(const Extent& local, const Extent& texels, const Brush& brush);
    void AddPolygon(Polygon polygon, const Brush& brush);

    atlas::Region _white;
    Affine _view;
    Affine _toCanvas;
    std::vector<Extent> _clips;  ///< In canvas pixels; the first is the whole canvas.
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
};

}  // namespace saltpaw
