#pragma once

#include "engine/tween/Tween.h"
#include "framework/ui/BaseUI.h"
#include "game/shell/EventSystem.h"

namespace saltpaw {

class Button;

/// What the restaurant's popups share: a window that pops up, and a button that closes it. None stays open into a dive.
class AwningPopup : public BaseUI {
public:
    void Describe(Fields& fields) override;

    bool IsPopup() const final { return true; }
    void ShowUI() override;
    void Close() { CloseUI(); }

protected:
    void OnInitialize() override;

private:
    void OnLeavePhase(const EmptyData&) { CloseUI(); }

    Ref<Transform> window;
    Ref<Button> closeButton;
    Tween _popIn;
};

}  // namespace saltpaw
