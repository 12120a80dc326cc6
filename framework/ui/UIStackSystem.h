#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Transform.h"

namespace saltpaw {

/// The open popups, which the back button closes one at a time.
class UIStackSystem final : public Tracked {
public:
    struct UICloseInfo {
        Ref<Transform> ui;
        Handler<> close;
    };

    /// Its place from the bottom, or -1.
    int IsExistInUIStack(const Transform& ui) const;

    /// Puts it on top; one that is listed already moves there.
    void Push(Transform& ui, Handler<> close);
    void Remove(const Transform& ui);

    /// Asks the topmost popup that still shows to close, and forgets the hidden ones above it. False if there is none.
    bool Pop();
    void PopAll();

    /// Forgets all popups without closing them.
    void ForceClear() { _uiStack.clear(); }

private:
    std::vector<UICloseInfo> _uiStack;
};

}  // namespace saltpaw
