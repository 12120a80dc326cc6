/*
 * Recolours the sea once per frame while the component is enabled. OnCreate reads the depth that
 * FollowDepth divides by, so it has to run before OnEnable starts that loop. The loop has no end
 * condition of its own and relies on OnDisable to cancel its token.
 */
#include "game/diving/OceanColorChanger.h"

#include "engine/assets/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/data/CommonConfigContainer.h"
#include "game/player/PlayerManager.h"
#include "game/shell/AllString.h"

namespace saltpaw {

void OceanColorChanger::Describe(Fields& fields) {
    fields("oceanRenderer", oceanRenderer);
    fields("colorGradient", colorGradient);
}

void OceanColorChanger::OnCreate() {
    _oceanBottomYColorChange = CommonConfigContainer<float>::GetValue(AllString::OceanBottomYColorChange);
}

void OceanColorChanger::OnEnable() {
    FollowDepth(_tokenSource.Restart()).Forget();
}

void OceanColorChanger::OnDisable() {
    _tokenSource.Cancel();
}

Task<> OceanColorChanger::FollowDepth(CancellationToken token) {
    while (true) {
        // With a config value of -40, a cat at y -10 gives 0.25, a quarter of the way along the
        // gradient.
        oceanRenderer->color = colorGradient.Evaluate(Player().GetPositionVec3().y / _oceanBottomYColorChange);
        co_await NextFrame(token);
    }
}

}  // namespace saltpaw
