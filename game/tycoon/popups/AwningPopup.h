#pragma once

#include "engine/tween/Tween.h"
#include "framework/ui/BaseUI.h"

namespace saltpaw {

class Button;

/// What the restaurant's popups share: a window that pops up, and a button that closes it.
class AwningPopup : public BaseUI {
public:
    void Describe(Fields& fields) override;

    bool IsPopup() const final { return true; }
    void ShowUI() override;
    void Close() { CloseUI(); }

protected:
    void OnInitialize() override;

private:
    Ref<Transform> window;
    Ref<Button> closeButton;
    Tween _popIn;
};

}  // namespace saltpaw
