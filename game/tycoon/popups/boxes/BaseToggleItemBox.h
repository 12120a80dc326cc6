#pragma once

#include <vector>
#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace saltpaw {

class LayoutElement;
class Toggle;

/// A tab, which grows wider while it is selected.
class BaseToggleItemBox : public Component {
public:
    void Describe(Fields& fields) override;
    /// `onActivate` is called with the tab's id whenever it is switched on.
    void Initialize(Handler<int> onActivate = {});

    /// Gives it the id of what it stands for, and switches it on.
    void UpdateBox(int id);
    /// Switches the toggle. Its listeners hear of it also when that is no change.
    void SetEnable(bool value);
    void OnValueChanged(bool isOn);
    void SafeMinWidth(float value);

protected:
    virtual void OnInitialize() {}
    virtual void OnUpdateBox() {}

    int itemId = 0;

private:
    void ShowObjects(bool isShown) const;

    Ref<Toggle> toggle;
    Ref<LayoutElement> layoutElement;
    float duration = 0.15f;
    float widthMultFactor = 1.3f;
    std::vector<Ref<SceneObject>> showObjs;  ///< Shown only while it is on.
    Handler<int> _onActivate;
    float _originWidth = 0;
    Tween _widthHandle;
};

}  // namespace saltpaw
