/*
 * `SetOn` is the one way to change the state after loading, for taps and callers alike. It stores
 * the state, switches off the rest of the group, shows the matching object and raises the event
 * last.
 */
#include "engine/ui/widgets/Toggle.h"

#include "engine/assets/Fields.h"

namespace saltpaw {

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("isOn", _isOn);
    fields("onObject", _onObject);
    fields("offObject", _offObject);
}

void Toggle::SetOn(bool isOn) {
    if (std::exchange(_isOn, isOn) == isOn) return;
    if (const ToggleGroup* group = isOn ? Group() : nullptr) {
        for (Toggle* other : group->Object().GetComponentsInChildren<Toggle>(Search::All)) {
            // Toggles whose own lookup finds another group are left alone. The nested call goes no
            // deeper, because a toggle that goes off looks up no group.
            if (other != this && other->Group() == group) other->SetOn(false);
        }
    }
    ShowState();
    onValueChanged(_isOn);
}

void Toggle::OnPointerClick(const Pointer&) {
    // Only taps are held back here: `SetOn(false)` can still leave a group with none on.
    if (IsInteractable() && !(_isOn && Group())) SetOn(!_isOn);
}

void Toggle::ShowState() {
    if (_onObject) _onObject->SetActive(_isOn);
    if (_offObject) _offObject->SetActive(!_isOn);
}

}  // namespace saltpaw
