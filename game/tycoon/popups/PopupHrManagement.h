#pragma once

#include "framework/ui/BaseUI.h"

namespace saltpaw {

/// Hires staff and raises their stats.
class PopupHrManagement final : public BaseUI {
public:
    void SelectFirst();
};

}  // namespace saltpaw
