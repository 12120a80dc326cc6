/*
 * Subscribes to its button once and passes each click to whichever handler UpdateBox stored last,
 * so a reused box needs no new subscription.
 */
#include "game/tycoon/popups/boxes/SleepyItemBox.h"

#include "engine/assets/Fields.h"
#include "engine/ui/widgets/Button.h"

namespace saltpaw {

void SleepyItemBox::Describe(Fields& fields) {
    fields("button", button);
}

void SleepyItemBox::Initialize() {
    button->onClick += {this, &SleepyItemBox::OnClick};
}

void SleepyItemBox::UpdateBox(Handler<> onClickBox) {
    _onClickBox = std::move(onClickBox);
    Object().SetActive(true);
}

}  // namespace saltpaw
