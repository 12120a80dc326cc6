#include "framework/ui/popups/KestrovUI.h"

#include "engine/ui/widgets/Toggle.h"

namespace saltpaw::KestrovFramework::UI {

void KestrovUI::OnToggleEvent(Toggle& toggle) {
    toggle.SetOn(!toggle.IsOn());
}

void KestrovUI::Show() {
    PrevOpen();
    Object().SetActive(true);
    PostOpen();
}

void KestrovUI::Close() {
    BeginClosing();
    Object().SetActive(false);
    PostClose();
}

void KestrovUI::BeginClosing() {
    PrevClose();
    const Handler<> onClosed = OnClosed;  // A copy: it may put another in its place.
    onClosed();
}

}  // namespace saltpaw::KestrovFramework::UI
