#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

namespace saltpaw {

class Button;

/// The button that stands for one sleeping cat.
class SleepyItemBox final : public Component {
public:
    void Describe(Fields& fields) override;
    void Initialize();

    /// Shows it.
    void UpdateBox(Handler<> onClickBox);
    void OnClick() { _onClickBox(); }
    void Disable() { Object().SetActive(false); }

private:
    Ref<Button> button;
    Handler<> _onClickBox;
};

}  // namespace saltpaw
