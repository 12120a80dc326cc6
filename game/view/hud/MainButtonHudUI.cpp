#include "game/view/hud/MainButtonHudUI.h"

#include "engine/app/Screen.h"
#include "engine/app/Time.h"
#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/UiRect.h"
#include "framework/ui/SceneObjectExtention.h"
#include "game/player/PlayerManager.h"
#include "game/tycoon/money/UnlockTriggerController.h"
#include "game/tycoon/popups/PopupHrManagement.h"
#include "game/tycoon/popups/PopupKitchenManagement.h"
#include "game/view/CameraManager.h"
#include "game/view/UIManager.h"

namespace saltpaw {
namespace {

/// Half the size of a pay pad with its price, and a little room around it.
constexpr Vec2 kPadHalfSize{1.25f, 0.9f};
/// How far past an edge a shift takes a pad, so that it is clear and not on the edge.
constexpr float kBeyond = 0.02f;
/// Seconds between two looks for pads under the buttons. A look walks the whole scene, so it is not taken every frame;
/// the view still eases towards the last answer every frame.
constexpr double kLookInterval = 0.25;

/// The area that a button and its label cover, in world units from the middle of the view.
Rect AreaInView(Button& button, const Camera& camera) {
    const Vec2 screen = Screen::Current().Size();
    const Vec2 view = camera.ViewSize();
    Vec2 min{std::numeric_limits<float>::max()}, max{std::numeric_limits<float>::lowest()};
    for (UiRect* rect : button.Object().GetComponentsInChildren<UiRect>()) {
        const Rect local = rect->LocalRect();
        for (const Vec2& corner : {local.Min(), local.Max()}) {
            const Vec2 inView = (Vec2(rect->GetTransform().LocalToWorld().Point(corner)) / screen - 0.5f) * view;
            min = glm::min(min, inView);
            max = glm::max(max, inView);
        }
    }
    return Rect::FromCorners(min, max);
}

}  // namespace

void MainButtonHudUI::Describe(Fields& fields) {
    fields("kitchenManageButton", kitchenManageButton);
    fields("hrManageButton", hrManageButton);
    fields("escapeButton", escapeButton);
}

void MainButtonHudUI::OnInitialize() {
    kitchenManageButton->onClick += {this, &MainButtonHudUI::OnClickKitchenManageButton};
    hrManageButton->onClick += {this, &MainButtonHudUI::OnClickHrManageButton};
    escapeButton->onClick += {this, &MainButtonHudUI::OnClickEscapeButton};
}

void MainButtonHudUI::OnEnterTycoon() {
    SetActivateButtons(true);
    KeepPadsClearTask(_clearTokenSource.Restart()).Forget();
}

void MainButtonHudUI::OnEnterDiving() {
    SetActivateButtons(false);
    _clearTokenSource.Cancel();
    CameraManager::Instance().DropClearance();
}

Task<> MainButtonHudUI::KeepPadsClearTask(CancellationToken token) {
    Vec2 clearance{};
    double nextLook = 0;
    while (true) {
        if (Time::UnscaledNow() >= nextLook) {
            clearance = PadClearance();
            nextLook = Time::UnscaledNow() + kLookInterval;
        }
        CameraManager::Instance().EaseClearance(clearance);
        co_await NextFrame(token);
    }
}

Vec2 MainButtonHudUI::PadClearance() const {
    const Camera* camera = CameraManager::Instance().MainCam();
    if (!camera) return {};
    std::vector<Rect> buttons;
    for (Button* button : {kitchenManageButton.Get(), hrManageButton.Get()}) {
        if (button && button->Object().IsActiveInHierarchy()) buttons.push_back(AreaInView(*button, *camera));
    }
    // Where each pad would lie in the view without a shift, as the area that its middle must keep out of.
    const Vec2 middle = Vec2(camera->GetTransform().Position()) - CameraManager::Instance().Clearance();
    std::vector<Vec2> pads;
    for (const UnlockTriggerController* pad : World::Current().FindAll<UnlockTriggerController>(Search::Active))
        pads.push_back(pad->GetTransform().Position2D() - middle);
    const auto isClear = [&](Vec2 shift) {
        return std::ranges::none_of(pads, [&](Vec2 pad) {
            return std::ranges::any_of(buttons, [&](const Rect& area) {
                return Rect::Around(area.Center(), area.Size() + 2.0f * kPadHalfSize).Contains(pad - shift);
            });
        });
    };
    // The smallest shift that moves the view right or down until a pad lies left of or above the buttons, so that
    // it stays in sight; a pad off the view's edge needs none.
    Vec2 best{};
    if (isClear(best)) return best;
    float bestLength = std::numeric_limits<float>::max();
    for (const Vec2& pad : pads) {
        for (const Rect& area : buttons) {
            const Rect around = Rect::Around(area.Center(), area.Size() + 2.0f * kPadHalfSize);
            if (!around.Contains(pad)) continue;
            for (const Vec2& shift : {Vec2{pad.x - around.x + kBeyond, 0}, Vec2{0, pad.y - around.Max().y - kBeyond}}) {
                if (Length(shift) < bestLength && isClear(shift)) {
                    best = shift;
                    bestLength = Length(shift);
                }
            }
        }
    }
    return best;
}

void MainButtonHudUI::SetActivateButtons(bool isTycoon) {
    SafeSetActive(kitchenManageButton, isTycoon);
    SafeSetActive(hrManageButton, isTycoon);
    SafeSetActive(escapeButton, !isTycoon);
}

void MainButtonHudUI::OnClickKitchenManageButton() {
    if (auto* popup = UIManager::Instance()->GetUI<PopupKitchenManagement>(UIParentType::Popup)) popup->Show();
}

void MainButtonHudUI::OnClickHrManageButton() {
    if (auto* popup = UIManager::Instance()->GetUI<PopupHrManagement>(UIParentType::Popup)) popup->Show();
}

void MainButtonHudUI::OnClickEscapeButton() {
    Player().ExitDiving();
}

}  // namespace saltpaw
