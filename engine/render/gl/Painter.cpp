/*
 * Replays a PaintPlan as OpenGL draw calls. The constructor uploads the atlas and binds the
 * texture array, vertex array, buffers and renderbuffer for good, and later calls count on finding
 * them bound. Paint and PaintInWindow both rebuild the plan, bind and clear their target, then
 * hand over to Draw. Present and ReadCanvas read from the framebuffer that Paint leaves bound, so
 * Paint has to come before them, with no PaintInWindow in between.
 */
#include "engine/render/gl/Painter.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/device/DriverCall.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"

namespace saltpaw {
namespace {

// The canvas is painted upside down, so that its rows are read back top first; Present turns it over.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 canvasSize;
uniform float flip;
uniform float pageSize;
layout(location = 0) in vec4 positionAndTexel;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec4 vertexEmission;
layout(location = 3) in vec3 vertexSampling;
out vec2 uv;
out vec4 color;
out vec4 emission;
flat out vec3 pageGainBias;
void main() {
    gl_Position = vec4((positionAndTexel.xy / canvasSize * 2.0 - 1.0) * vec2(1, flip), 0, 1);
    uv = positionAndTexel.zw / pageSize;
    color = vertexColor;
    emission = vertexEmission;
    pageGainBias = vertexSampling;
})";

// Gain and bias stretch the texel's values before the tint: with a gain of 4 and a bias of -1.5,
// 0.375 becomes 0, 0.5 stays and 0.625 becomes 1. Emission adds light within the texel's coverage.
// Its alpha is no opacity but a ceiling for the sum, so an emission alpha of 0 gives black.
constexpr const char* kFullShader = R"(#version 300 es
precision highp float;
uniform mediump sampler2DArray pages;
in vec2 uv;
in vec4 color;
in vec4 emission;
flat in vec3 pageGainBias;
out vec4 result;
void main() {
    vec4 texel = clamp(texture(pages, vec3(uv, pageGainBias.x)) * pageGainBias.y + pageGainBias.z, 0.0, 1.0);
    result = texel * color;
    result.rgb = min(result.rgb + emission.rgb * texel.a, emission.a * texel.a);
})";

// Leaves out gain, bias and emission, so it can stand in for the full shader only where those
// change nothing, as with a gain of 1 and a bias of 0.
constexpr const char* kTintedShader = R"(#version 300 es
precision highp float;
uniform mediump sampler2DArray pages;
in vec2 uv;
in vec4 color;
flat in vec3 pageGainBias;
out vec4 result;
void main() {
    result = texture(pages, vec3(uv, pageGainBias.x)) * color;
})";

// Ignores the vertex colour. Draw turns blending off for it, so the texel replaces the pixel,
// alpha included.
constexpr const char* kCopyShader = R"(#version 300 es
precision mediump float;
uniform mediump sampler2DArray pages;
in vec2 uv;
flat in vec3 pageGainBias;
out vec4 result;
void main() {
    result = texture(pages, vec3(uv, pageGainBias.x));
})";

constexpr const char* kFlatShader = R"(#version 300 es
precision mediump float;
in vec4 color;
out vec4 result;
void main() {
    result = color;
})";

GLuint Generate(void (*generate)(GLsizei, GLuint*)) {
    GLuint name = 0;
    generate(1, &name);
    return name;
}

// The array stays bound to texture unit 0. The shaders' `pages` is never set, and a sampler
// uniform starts at 0, so it reads from there.
void UploadPages(const Atlas& atlas, AlphaMap& alpha) {
    glBindTexture(GL_TEXTURE_2D_ARRAY, Generate(glGenTextures));
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, atlas::kPageSize, atlas::kPageSize, atlas.PageCount());
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Checked before any pixels are read. GL keeps an error until it is asked for, so one from an
    // earlier call would surface here too.
    if (glGetError() != GL_NO_ERROR) throw std::runtime_error("The graphics device has no room for the atlas.");
    // One reading feeds both the alpha map and the texture. GL copies the strip during the call,
    // so the pixels need not outlive it.
    atlas.ReadPixels([&](const atlas::Region& strip, const atlas::Pixel* pixels) {
        alpha.Add(strip, pixels);
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, strip.x, strip.y, strip.page, strip.width, strip.height, 1, GL_RGBA,
                        GL_UNSIGNED_BYTE, pixels);
    });
}

// The vertex array remembers the attributes and the index buffer. It does not remember the
// GL_ARRAY_BUFFER binding, which must stay as it is for Draw's upload.
void CreateBuffers() {
    using Vertex = DrawList::Vertex;
    glBindVertexArray(Generate(glGenVertexArrays));
    glBindBuffer(GL_ARRAY_BUFFER, Generate(glGenBuffers));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, Generate(glGenBuffers));
    // GL_TRUE maps colour bytes from 0 to 255 onto 0 to 1 and leaves floats alone.
    const auto attribute = [](GLuint location, int count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, count, type, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    // Four floats from `position` on take in the texel coordinates as well, and three from `page`
    // on take in gain and bias. Those fields must therefore stay adjacent and in this order in the
    // vertex.
    attribute(0, 4, GL_FLOAT, offsetof(Vertex, position));
    attribute(1, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, emission));
    attribute(3, 3, GL_FLOAT, offsetof(Vertex, page));
}

}  // namespace

Painter::Painter(const Atlas& atlas)
    : _alpha(atlas.PageCount()),
      _programs{Link(kFlatShader), Link(kCopyShader), Link(kTintedShader), Link(kFullShader)},
      _canvas(Generate(glGenFramebuffers)),
      _nearest(Generate(glGenSamplers)) {
    UploadPages(atlas, _alpha);
    // One texel to a pixel, the nearest is what filtering would give, at a fraction of the cost.
    glSamplerParameteri(_nearest, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(_nearest, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // A bound sampler overrides all of the texture's own sampling settings, so the clamping has to
    // be repeated here; the default is to repeat.
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glSamplerParameteri(_nearest, axis, GL_CLAMP_TO_EDGE);
    CreateBuffers();
    glBindRenderbuffer(GL_RENDERBUFFER, Generate(glGenRenderbuffers));
    glEnable(GL_BLEND);
    // Colours are premultiplied: the source is added whole, and what is behind keeps 1 - alpha of
    // itself.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Painter::Program Painter::Link(const char* fragmentSource) {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair(GL_VERTEX_SHADER, kVertexShader), {GL_FRAGMENT_SHADER, fragmentSource}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        // Compile errors are not asked for here, because a shader that failed to compile makes the
        // link fail, and that is checked below.
        glCompileShader(shader);
        glAttachShader(program, shader);
        // Only marks the shader; it lives on while it is attached to the program.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, 256> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("The graphics driver rejects the sprite shader: {}", log.data()));
    }
    glUseProgram(program);
    // A program keeps its uniforms, so once is enough. If the driver drops an unused one, as it
    // may in the flat program, the location is -1 and GL ignores the call.
    glUniform1f(glGetUniformLocation(program, "pageSize"), atlas::kPageSize);
    return {program, glGetUniformLocation(program, "canvasSize"), glGetUniformLocation(program, "flip")};
}

// Needs the canvas framebuffer bound. The old contents are lost, so the caller must repaint
// everything.
void Painter::ResizeCanvas(glm::ivec2 size) {
    _size = size;
    GLint storage = 0;
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &storage);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage);
}

void Painter::Paint(const DrawList& list, glm::ivec2 size, Color background) {
    _plan.Rebuild(list, size);
    const DriverCall call;
    glBindFramebuffer(GL_FRAMEBUFFER, _canvas);
    if (size != _size) ResizeCanvas(size);
    glViewport(0, 0, size.x, size.y);
    // Alpha is 1 whatever the background's is, and blending over an opaque pixel keeps it at 1.
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Draw(size, true);
}

void Painter::PaintInWindow(const DrawList& list, glm::ivec2 corner, glm::ivec2 size, glm::ivec2 windowSize,
                            Color background) {
    _plan.Rebuild(list, size);
    const DriverCall call;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (size != windowSize) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // glClear heeds the scissor but not the viewport, so without this the background would fill
    // the whole window.
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
    glViewport(corner.x, corner.y, size.x, size.y);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Draw(size, false);
    // Left on, it would also clip the clearing in Paint and Present, and Present's copy.
    glDisable(GL_SCISSOR_TEST);
}

void Painter::Draw(glm::ivec2 size, bool isUpsideDown) {
    for (const Program& program : _programs) {
        glUseProgram(program.id);
        glUniform2f(program.canvasSize, float(size.x), float(size.y));
        // On a canvas 100 high, y = 100 maps to 1, and the flip moves it to -1, which is row 0.
        // This also reverses the triangles' winding, so face culling must stay off.
        glUniform1f(program.flip, isUpsideDown ? -1 : 1);
    }
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_plan.Vertices().size_bytes()), _plan.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(_plan.Indices().size_bytes()), _plan.Indices().data(),
                 GL_STREAM_DRAW);
    // The order of passes is the order of painting and must be kept. Each sets both sampler and
    // blending, since the one before, or the last painting, may have left either changed.
    for (const PaintPlan::Pass& pass : _plan.Passes()) {
        const bool isCopy = pass.shader == PaintPlan::Shader::Copy;
        glBindSampler(0, isCopy ? _nearest : 0);
        if (isCopy) {
            glDisable(GL_BLEND);
        } else {
            glEnable(GL_BLEND);
        }
        glUseProgram(_programs[static_cast<std::size_t>(pass.shader)].id);
        // GL wants an offset in bytes: index 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, GLsizei(pass.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(pass.firstIndex * sizeof(std::uint32_t)));
    }
}

void Painter::Present(glm::ivec2 corner, glm::ivec2 size) {
    const DriverCall call;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The target's top and bottom are swapped, which sends the canvas's row 0 to the upper edge.
    // If the sizes differ, the picture is scaled.
    glBlitFramebuffer(0, 0, _size.x, _size.y, corner.x, corner.y + size.y, corner.x + size.x, corner.y,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

void Painter::Finish() {
    glFinish();
}

Picture Painter::ReadCanvas() {
    Picture picture(_size.x, _size.y);
    // Waits for the painting to finish. Rows of four-byte pixels fit GL's default alignment of 4,
    // so no padding comes between them.
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Data());
    return picture;
}

}  // namespace saltpaw
