#pragma once

#include "engine/scene/SceneObject.h"

namespace saltpaw {

class UIStackSystem;

/// The base of every screen and popup: initialised once, then shown and closed any number of times.
class BaseUI : public Component {
public:
    /// The game hands in, at start-up, the stack that popups are on while they show.
    static void SetUIStack(UIStackSystem& stack);

    bool IsInit() const { return _isInit; }
    virtual bool IsPopup() const { return _isPopup; }
    virtual void SetIsPopup(bool isPopup) { _isPopup = isPopup; }

    /// Switches it on, in front of its siblings, and runs `OnInitialize`.
    void Initialize();

    /// Switches it on, in front of its siblings.
    virtual void ShowUI();
    virtual void CloseUI();

protected:
    BaseUI() = default;

    virtual void OnInitialize() {}

private:
    void BringToFront();

    bool _isInit = false;
    bool _isPopup = false;
};

}  // namespace saltpaw
