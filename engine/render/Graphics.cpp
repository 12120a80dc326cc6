/*
 * Each Draw phase records the scene as a draw list and paints it, either straight in the window or
 * on a canvas that Present copies there. Record sorts the tree, then adds the world as the main
 * camera sees it and the screen's drawables after it, so that they lie on top. DrawFrame keeps its
 * choice of target in _isPaintedInPlace, which Present reads before it swaps.
 */
#include "engine/render/Graphics.h"

#include "engine/app/App.h"
#include "engine/app/Screen.h"
#include "engine/device/Surface.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/Painter.h"

namespace saltpaw {
namespace {

// Scales what the map gives, not what it takes: the viewport point (0.5, 0.5) on a canvas of 800
// by 600 becomes (400, 300).
Affine Scaled(const Affine& map, Vec2 scale) {
    const Vec3 factor = ToVec3(scale, 1);
    return {map.x * factor, map.y * factor, map.z * factor, map.origin * factor};
}

}  // namespace

Graphics::Graphics() : _list(Atlas::Current().White()) {
    App::Current().OnPhase(FramePhase::Draw, {this, &Graphics::DrawFrame});
}

// Defined here, where the types behind the two unique pointers are complete.
Graphics::~Graphics() = default;

void Graphics::Attach(std::unique_ptr<Surface> surface) {
    _painter = std::make_unique<Painter>(Atlas::Current());
    _surface = std::move(surface);
}

// The result is the one list that the next recording overwrites.
const DrawList& Graphics::Record(Vec2 canvasSize) {
    _order.Rebuild();
    _list.Begin(canvasSize);
    if (const Camera* camera = Camera::Main()) {
        _list.SetView(Scaled(camera->WorldToViewport(), canvasSize));
        AddAll(_order.InWorld());
    }
    _list.SetView(Scaled({}, canvasSize / Screen::Current().Size()));
    AddAll(_order.OnScreen());
    return _list;
}

void Graphics::AddAll(std::span<Drawable* const> drawables) {
    for (Drawable* drawable : drawables) {
        // Set anew for each drawable, since a Draw may replace it, as a flipped sprite does.
        _list.SetTransform(drawable->GetTransform().LocalToWorld());
        drawable->Draw(_list);
    }
}

void Graphics::Paint(glm::ivec2 canvasSize) {
    if (!_surface) Attach(Surface::WithoutDisplay());
    const Camera* camera = Camera::Main();
    _painter->Paint(Record(canvasSize), canvasSize, camera ? camera->background : Color::Black());
}

void Graphics::DrawFrame() {
    const Vec2 size = glm::max(glm::round(Screen::Current().Size() * _renderScale), 1.0f);
    // A canvas that would be copied over at its own size is not worth the copy.
    _isPaintedInPlace = _surface && _pictureArea.width > 0 && _pictureArea.height > 0 &&
                        glm::all(glm::lessThanEqual(glm::abs(size - _pictureArea.Size()), Vec2(1)));
    if (!_isPaintedInPlace) return Paint(size);

    const Camera* camera = Camera::Main();
    // The recording takes the area's own size, cut to whole pixels, as the frame's may differ from
    // it by one.
    const glm::ivec2 area(_pictureArea.Size());
    _painter->PaintInWindow(Record(area), _pictureArea.Min(), area, _surfaceSize,
                            camera ? camera->background : Color::Black());
}

void Graphics::SetPictureArea(const Rect& area, Vec2 surfaceSize) {
    _pictureArea = area;
    _surfaceSize = surfaceSize;
}

Picture Graphics::Screenshot() {
    // At full size, whatever the render scale.
    Paint(Screen::Current().Size());
    return _painter->ReadCanvas();
}

void Graphics::Finish() {
    if (_painter) _painter->Finish();
}

int Graphics::DrawCalls() const {
    return _painter ? _painter->DrawCalls() : 0;
}

void Graphics::Present() {
    if (!_isPaintedInPlace) _painter->Present(_pictureArea.Min(), _pictureArea.Size());
    _surface->Swap();
}

}  // namespace saltpaw
