#pragma once

#include "framework/ui/BaseUI.h"

namespace saltpaw {

/// Lists the cooking tables with what each is cooking.
class PopupKitchenManagement final : public BaseUI {
public:
    void RefreshUI();
};

}  // namespace saltpaw
