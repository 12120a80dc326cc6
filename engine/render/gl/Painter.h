#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Picture.h"
#include "engine/render/gl/AlphaMap.h"
#include "engine/render/gl/PaintPlan.h"

namespace saltpaw {

class Atlas;

/// Paints draw lists with OpenGL ES 3 onto a canvas of its own. It needs a current context for all its life, and what
/// it creates goes with that context.
class Painter {
public:
    /// Uploads the atlas. Throws if that or a shader fails.
    explicit Painter(const Atlas& atlas);

    void Paint(const DrawList& list, glm::ivec2 size, Color background);
    /// Paints straight into an area of the window, counted from its lower left, and blacks out the rest. That saves
    /// copying a canvas of the same size.
    void PaintInWindow(const DrawList& list, glm::ivec2 corner, glm::ivec2 size, glm::ivec2 windowSize,
                       Color background);
    /// Of the last painting.
    int DrawCalls() const { return static_cast<int>(_plan.Passes().size()); }

    /// Copies the canvas into an area of the window, counted from its lower left, and blacks out the rest.
    void Present(glm::ivec2 corner, glm::ivec2 size);

    /// Waits until all painting is done.
    void Finish();

    Picture ReadCanvas();

private:
    struct Program {
        unsigned id = 0;
        int canvasSize = 0;  ///< The uniforms' locations.
        int flip = 0;
    };

    static Program Link(const char* fragmentSource);
    void ResizeCanvas(glm::ivec2 size);
    /// The plan, into the bound framebuffer's viewport, right side up or, for the canvas, upside down.
    void Draw(glm::ivec2 size, bool isUpsideDown);

    AlphaMap _alpha;
    PaintPlan _plan{_alpha};
    std::array<Program, 4> _programs;  ///< In the order of `PaintPlan::Shader`.
    unsigned _canvas = 0;
    unsigned _nearest = 0;  ///< A sampler for the copy shader.
    glm::ivec2 _size{0, 0};
};

}  // namespace saltpaw
