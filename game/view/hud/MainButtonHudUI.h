#pragma once

#include "framework/ui/BaseUI.h"
#include "framework/ui/buttons/PimButton.h"

namespace saltpaw {

/// The round buttons: kitchen and staff on the deck, and the way up in the sea.
class MainButtonHudUI final : public BaseUI {
public:
    void Describe(Fields& fields) override;

    PimButton* EscapeButton() const { return escapeButton; }

    void OnEnterTycoon() { SetActivateButtons(true); }
    void OnEnterDiving() { SetActivateButtons(false); }

private:
    void OnInitialize() override;
    void SetActivateButtons(bool isTycoon);
    void OnClickKitchenManageButton();
    void OnClickHrManageButton();
    void OnClickEscapeButton();

    Ref<Button> kitchenManageButton;
    Ref<Button> hrManageButton;
    Ref<PimButton> escapeButton;
};

}  // namespace saltpaw
