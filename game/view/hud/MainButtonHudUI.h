#pragma once

#include "framework/ui/BaseUI.h"
#include "framework/ui/buttons/PimButton.h"

namespace saltpaw {

/// The round buttons: kitchen and staff on the deck, and the way up in the sea.
class MainButtonHudUI final : public BaseUI {
public:
    void Describe(Fields& fields) override;

    PimButton* EscapeButton() const { return escapeButton; }

    void OnEnterTycoon();
    void OnEnterDiving();

    /// The shift of the view that brings every pay pad in sight out from under the deck's buttons, in world units;
    /// nothing when none lies under them.
    Vec2 PadClearance() const;

private:
    void OnInitialize() override;
    void SetActivateButtons(bool isTycoon);
    void OnClickKitchenManageButton();
    void OnClickHrManageButton();
    void OnClickEscapeButton();
    Task<> KeepPadsClearTask(CancellationToken token);

    Ref<Button> kitchenManageButton;
    Ref<Button> hrManageButton;
    Ref<PimButton> escapeButton;
    CancellationSource _clearTokenSource;
};

}  // namespace saltpaw
