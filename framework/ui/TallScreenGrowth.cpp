/*
 * Compares the spare height with the part already given and adds only the difference, so sizes and
 * places set by other code are kept. With `grow` 0.75, going from 0 to 200 spare adds 150 to the
 * height, and going back takes 150 off.
 */
#include "framework/ui/TallScreenGrowth.h"

#include "engine/app/Screen.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace saltpaw {

void TallScreenGrowth::Describe(Fields& fields) {
    fields("grow", grow);
    fields("rise", rise);
}

float TallScreenGrowth::SpareHeight() {
    return std::max(float(Screen::Current().height) / Canvas::ScreenScale() - Canvas::kReferenceSize.y, 0.0f);
}

void TallScreenGrowth::OnLateUpdate() {
    const float spare = SpareHeight();
    const float change = spare - _applied;
    // `_applied` stays as it was, so small changes add up until they reach half a unit.
    if (std::abs(change) < 0.5f) return;
    _applied = spare;
    UiRect& rect = UiRect::Of(Object());
    if (grow != 0) rect.SetLength(1, rect.Size().y + grow * change);
    if (rise != 0) rect.SetAnchoredY(rect.AnchoredPosition().y + rise * change);
}

}  // namespace saltpaw
