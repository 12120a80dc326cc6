/*
 * Runs a task that places and turns an arrow towards a fixed world position, frame by frame. Show
 * opens the screen and starts the task, which has no end of its own: it stops when Close or the
 * disabling of the screen cancels its token. The camera is fetched once, in OnInitialize.
 */
#include "game/view/hud/IndicatorUI.h"

#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/UiRect.h"
#include "framework/core/Pimble.h"
#include "game/view/CameraManager.h"

namespace saltpaw {
namespace {

constexpr float kReach = 0.45f;  ///< From the middle of the view, as a share of its size.
constexpr float kBouncePixels = -20;
constexpr float kBounceSeconds = 0.5f;

}  // namespace

void IndicatorUI::Describe(Fields& fields) {
    fields("indicator", indicator);
    fields("indicatorArrow", indicatorArrow);
}

void IndicatorUI::OnInitialize() {
    _mainCam = CameraManager::Instance().MainCam();
    CloseUI();
}

void IndicatorUI::Show(Vec3 position) {
    ShowUI();
    IndicateTask(position, _tokenSource.Restart()).Forget();
}

void IndicatorUI::Close() {
    _arrowHandle.Kill();
    _tokenSource.Cancel();
    CloseUI();
}

Task<> IndicatorUI::IndicateTask(Vec3 position, CancellationToken token) {
    while (true) {
        PointAt(position);
        // A Show for another place keeps the running bounce; after Close, which kills it, a new
        // one starts here.
        if (!_arrowHandle.IsActive()) StartBounce();
        co_await NextFrame(token);
    }
}

void IndicatorUI::PointAt(Vec3 position) {
    const Vec3 seen = _mainCam->WorldToViewportPoint(position);
    const bool isOffScreen = seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1;
    // Only the arrow is switched off, not the screen, so the task runs on and can bring it back
    // once the place leaves the view.
    indicator->Object().SetActive(isOffScreen);
    if (!isOffScreen) return;

    const Vec3 middle{0.5f, 0.5f, 0};
    // The length is never zero, as a point out of view is at least 0.5 from the middle. For a
    // place seen at (1.5, 0.5) the direction is (1, 0), and the arrow goes to (0.95, 0.5).
    const Vec3 direction = Normalized(Vec3(seen.x, seen.y, 0) - middle);
    indicator->SetPosition(_mainCam->ViewportToScreenPoint(middle + kReach * direction));
    indicator->SetRotation(AngleAxis(Pimble::GetAngleRange360By2D({1, 0}, Vec2(direction)), {0, 0, 1}));
}

void IndicatorUI::StartBounce() {
    indicatorArrow->SetAnchoredPosition({0, 0});
    _arrowHandle = Tween::Property(*indicatorArrow, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition,
                                   {kBouncePixels, 0}, kBounceSeconds)
                       .SetLoops(Tween::kForever, LoopType::Yoyo)
                       .SetUnscaled();
}

}  // namespace saltpaw
