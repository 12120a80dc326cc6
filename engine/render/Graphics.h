#pragma once

#include <memory>

#include "engine/app/PerApp.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Picture.h"

namespace saltpaw {

class Painter;
class Surface;

/// Turns the scene into pixels: at the end of every frame in an app that draws, and in any app when asked for a
/// screenshot. Unless a window has been opened by then, the first painting starts a device that needs no display.
class Graphics {
public:
    static Graphics& Current() { return PerApp<Graphics>(); }

    Graphics();
    ~Graphics();

    /// The scene as it stands, at the screen's size.
    Picture Screenshot();

    /// The scene as it stands, as triangles for a canvas of that size. This needs no device.
    const DrawList& Record(Vec2 canvasSize);

    /// Waits until the device has done all its painting.
    void Finish();
    /// Of the last frame.
    int DrawCalls() const;

    /// For the window, before anything is painted.
    void Attach(std::unique_ptr<Surface> surface);
    /// Has frames painted at this fraction of the screen's size.
    void SetRenderScale(float scale) { _renderScale = scale; }
    /// Where the surface shows the frames, in pixels from its lower left, within a surface of that size. A frame of
    /// about the area's size is painted straight there.
    void SetPictureArea(const Rect& area, Vec2 surfaceSize);
    /// Shows the last frame in the picture area.
    void Present();

private:
    void DrawFrame();
    void Paint(glm::ivec2 canvasSize);
    void AddAll(std::span<Drawable* const> drawables);

    DrawOrder _order;
    DrawList _list;
    std::unique_ptr<Surface> _surface;
    std::unique_ptr<Painter> _painter;
    float _renderScale = 1;
    Rect _pictureArea;
    Vec2 _surfaceSize{0};
    bool _isPaintedInPlace = false;
};

}  // namespace saltpaw
