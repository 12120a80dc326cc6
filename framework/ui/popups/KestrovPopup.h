#pragma once

#include <string_view>

#include "framework/ui/popups/KestrovUI.h"

namespace saltpaw::KestrovFramework::UI {

enum class EPopupLoadType { NONE, RESOURCES, ASSET_BUNDLE, ASSET_CATALOGUE, ASSET_PACK };

/// Where a popup class finds its template. A class declares one as
///
///     static constexpr PopupAttribute kPopup{"PopupSample"};
struct PopupAttribute {
    std::string_view path;
    EPopupLoadType type = EPopupLoadType::RESOURCES;
};

/// A panel that a `KestrovPopupManager` makes, and that opens and closes through animations.
class KestrovPopup : public KestrovUI {
public:
    void Show() override;
    void Close() override;

    /// Of the canvas on its object, if there is one.
    void SetSortingOrder(int order);

protected:
    /// An override plays its animation, and calls `callback` when that has ended.
    virtual void AnimationOpen(Handler<> callback);
    virtual void AnimationClose(Handler<> callback);

    virtual bool IsDestroyImmediatelyWhenClose() const { return false; }

private:
    void FinishClosing();
};

}  // namespace saltpaw::KestrovFramework::UI
