#pragma once

#include "framework/ui/popups/KestrovPopupManager.h"

namespace saltpaw {

/// The app's manager of framework popups, which lie in front of the game's own canvases.
class PopupManager final : public KestrovFramework::UI::KestrovPopupManager {
public:
    /// The one in the scene or else a new one; either way it outlives scene changes.
    static PopupManager& Instance();

    int SORT_ORDER() const override { return 100; }
};

}  // namespace saltpaw
