/*
 * Ties a tab's width, its extra objects and a callback to one toggle. UpdateBox and SetEnable only
 * drive the toggle's event, and OnValueChanged does the visible work. Initialize has to come
 * first, as it subscribes that listener and records the width that later changes are scaled from.
 */
#include "game/tycoon/popups/boxes/BaseToggleItemBox.h"

#include "engine/assets/Fields.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/ui/SceneObjectExtention.h"

namespace saltpaw {

void BaseToggleItemBox::Describe(Fields& fields) {
    fields("itemId", itemId);
    fields("toggle", toggle);
    fields("layoutElement", layoutElement);
    fields("duration", duration);
    fields("widthMultFactor", widthMultFactor);
    fields("showObjs", showObjs);
}

void BaseToggleItemBox::Initialize(Handler<int> onActivate) {
    _onActivate = std::move(onActivate);
    // Read once, before a tween alters it: from 100, with the default factor of 1.3, a selected
    // tab goes to 130 and later back to 100.
    _originWidth = layoutElement ? layoutElement->PreferredSize().x : 0;
    if (toggle) toggle->onValueChanged += {this, &BaseToggleItemBox::OnValueChanged};
    ShowObjects(false);
    OnInitialize();
}

void BaseToggleItemBox::UpdateBox(int id) {
    // Set before the hook and the toggle, because both the hook and the callback may read it.
    itemId = id;
    OnUpdateBox();
    SetEnable(true);
}

void BaseToggleItemBox::SetEnable(bool value) {
    if (!toggle) return;
    if (toggle->IsOn() == value) {
        toggle->onValueChanged(value);
    } else {
        toggle->SetOn(value);
    }
}

void BaseToggleItemBox::OnValueChanged(bool isOn) {
    SafeMinWidth(isOn ? _originWidth * widthMultFactor : _originWidth);
    if (isOn) _onActivate(itemId);
    ShowObjects(isOn);
}

void BaseToggleItemBox::SafeMinWidth(float value) {
    // Two width tweens at once would pull against each other when the tab is switched quickly.
    _widthHandle.Kill();
    if (!layoutElement) return;
    _widthHandle = Tween::Property(*layoutElement, &LayoutElement::PreferredSize, &LayoutElement::SetPreferredSize,
                                   {value, 0}, duration);
}

void BaseToggleItemBox::ShowObjects(bool isShown) const {
    for (const Ref<SceneObject>& object : showObjs) SafeSetActive(object, isShown);
}

}  // namespace saltpaw
