/*
 * Writes the cat's depth to an arrow and a text at the end of each frame, in a loop that Show
 * starts and Close or disabling cancels.
 */
#include "game/diving/ui/DepthDisplayUI.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/player/PlayerManager.h"

namespace saltpaw {
namespace {

constexpr float kMapBottomY = -160;

}  // namespace

void DepthDisplayUI::Describe(Fields& fields) {
    BaseUI::Describe(fields);
    fields("arrow", arrow);
    fields("depthText", depthText);
    fields("maxY", maxY);
    fields("minY", minY);
}

void DepthDisplayUI::Show() {
    ShowUI();
    FollowCat(_tokenSource.Restart()).Forget();
}

void DepthDisplayUI::Close() {
    _tokenSource.Cancel();
    CloseUI();
}

Task<> DepthDisplayUI::FollowCat(CancellationToken token) {
    while (true) {
        // Anything above the surface counts as 0, so a height of 2 reads 0.0m.
        const float y = std::min(Player().GetPositionVec3().y, 0.0f);
        // With the default limits, a y of -40 is a quarter of the way and puts the arrow at -95.
        arrow->SetAnchoredY(Lerp(maxY, minY, y / kMapBottomY));
        depthText->SetText(fmt::format("{:.1f}m", std::abs(y)));
        co_await EndOfFrame(token);
    }
}

}  // namespace saltpaw
