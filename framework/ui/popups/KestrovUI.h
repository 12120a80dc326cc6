#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

namespace saltpaw {
class Button;
class Toggle;
}  // namespace saltpaw

namespace saltpaw::KestrovFramework::UI {

/// A panel with hooks around its opening and closing. It has nothing to do with `BaseUI` and the popup stack.
class KestrovUI : public Component {
public:
    virtual void OnButtonEvent(Button& /*button*/) {}
    /// Flips the toggle.
    virtual void OnToggleEvent(Toggle& toggle);

    virtual void Show();
    virtual void Close();

    /// Called as it begins to close.
    Handler<> OnClosed;

protected:
    virtual void PrevOpen() {}
    virtual void PostOpen() {}
    virtual void PrevClose() {}
    virtual void PostClose() {}

    void BeginClosing();
};

}  // namespace saltpaw::KestrovFramework::UI
