/*
 * Writes the rectangle's anchored position, local area and own size into public strings.
 * `UpdateData` does this in each update while `useAutoUpdate` is set, and otherwise when it is
 * called.
 */
#include "framework/behaviours/debug/UIRectHelper.h"

#include "engine/app/Log.h"
#include "engine/assets/Fields.h"
#include "engine/ui/UiRect.h"

namespace saltpaw {
namespace {

// Rounds to two decimals: 1.5 and -2 give "(1.50, -2.00)".
std::string Spell(Vec2 value) {
    return fmt::format("({:.2f}, {:.2f})", value.x, value.y);
}

}  // namespace

void UIRectHelper::Describe(Fields& fields) {
    fields("useAutoUpdate", useAutoUpdate);
}

void UIRectHelper::Initialize() {
    if (!_rectTr) _rectTr = GetComponent<UiRect>();
}

void UIRectHelper::OnUpdate() {
    if (useAutoUpdate) UpdateData();
}

void UIRectHelper::UpdateData() {
    // A call may come before `OnCreate`, so the rectangle is looked up here too if it is not yet
    // known.
    Initialize();
    const Rect& area = _rectTr->LocalRect();
    anchoredPosition = Spell(_rectTr->AnchoredPosition());
    rect = fmt::format("{} around {}", Spell(area.Size()), Spell(area.Center()));
    sizeDelta = Spell(_rectTr->OwnSize());
}

}  // namespace saltpaw
