#pragma once

#include "framework/ui/BaseUI.h"

namespace saltpaw {

/// Sells levels of the cat's own stats.
class PopupUpgradeCharacter final : public BaseUI {
public:
    void RefreshUI();
};

}  // namespace saltpaw
