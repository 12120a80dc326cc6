/*
 * Gives the popups their shared closing handlers and opening animation, which grows the window
 * from 0.88 to full size in 0.2 seconds.
 */
#include "game/tycoon/popups/AwningPopup.h"

#include "engine/assets/Fields.h"
#include "engine/ui/widgets/Button.h"

namespace saltpaw {
namespace {

constexpr float kStartScale = 0.88f;
constexpr float kPopSeconds = 0.2f;

}  // namespace

void AwningPopup::Describe(Fields& fields) {
    fields("window", window);
    fields("closeButton", closeButton);
}

void AwningPopup::OnInitialize() {
    closeButton->onClick += {this, &AwningPopup::Close};
    // The cat can walk to the hatch under an open popup.
    EventSystem::OnLeavePhase() += {this, &AwningPopup::OnLeavePhase};
}

void AwningPopup::ShowUI() {
    BaseUI::ShowUI();
    // A pop-in still running from an earlier show would otherwise scale the same window alongside
    // the new one.
    _popIn.Kill();
    window->SetLocalScale(Vec3(kStartScale));
    _popIn = Tween::Scale(*window, Vec3(1), kPopSeconds).SetEase(Ease::OutBack).SetUnscaled();
}

}  // namespace saltpaw
