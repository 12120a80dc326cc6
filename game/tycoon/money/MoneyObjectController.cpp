/*
 * Flies a pooled coin from where it was placed to a target and reports its landing once.
 * UpdateMoney has to come before MoveTo, because it sets the starting place and the handler that
 * the landing will call. The tween then drives the position and ends in OnArrived, which plays the
 * feedback, runs the handler and returns the coin to its pool.
 */
#include "game/tycoon/money/MoneyObjectController.h"

#include "engine/assets/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Utility.h"
#include "framework/services/sound/SoundManager.h"
#include "game/shell/AllString.h"
#include "game/view/CommonSo.h"
#include "game/view/systems/OffsetBezierHelper.h"

namespace saltpaw {

void MoneyObjectController::Describe(Fields& fields) {
    RecycleObject::Describe(fields);
    fields("moneyRenderer", moneyRenderer);
    fields("moveDuration", moveDuration);
}

void MoneyObjectController::InitializeByFactory(RestoreAction restore) {
    RecycleObject::InitializeByFactory(std::move(restore));
    // ShowEffect shrinks and regrows the picture, so its full size is taken here, before a pop-in
    // can have changed it.
    if (moneyRenderer) _originScale = moneyRenderer->GetTransform().LocalScale();
}

void MoneyObjectController::ShowEffect() {
    if (!moneyRenderer) return;
    Transform& picture = moneyRenderer->GetTransform();
    // A pop-in still running would go on writing the same scale, so it is killed before the
    // picture is set to half size. OutBack overshoots full size a little before it settles.
    _scalingTween.Kill();
    picture.SetLocalScale(_originScale / 2.0f);
    _scalingTween = Tween::Scale(picture, _originScale, moveDuration).SetEase(Ease::OutBack);
}

void MoneyObjectController::UpdateMoney(Transform* parent, Vec3 position, int sortingOrder,
                                        Handler<> onArrivedComplete) {
    GetTransform().SetParent(parent);
    GetTransform().SetPosition(position);
    if (moneyRenderer) moneyRenderer->sortingOrder = sortingOrder;
    _onArrivedComplete = std::move(onArrivedComplete);
}

void MoneyObjectController::MoveTo(Transform& targetTr) {
    _moveHandle.Complete();
    _moveHandle = OffsetBezierHelper::DoBezierCurve([this] { return GetTransform().Position(); },
                                                    [&targetTr] { return targetTr.Position(); },
                                                    [this](Vec3 position) { GetTransform().SetPosition(position); },
                                                    moveDuration, CommonSo::Get().money)
                      .SetTarget(*this)
                      .BindTo(targetTr)
                      .OnComplete({this, &MoneyObjectController::OnArrived});
}

void MoneyObjectController::OnArrived() {
    Utility::OnStarVibrate();
    SoundManager::Instance()->PlaySFX(AllString::Sfx_MoneyEarn, true, false);
    // The handler is emptied before it is called, so the coin carries nothing of this flight into
    // its next use. Restore comes last because the coin belongs to the pool from then on.
    std::exchange(_onArrivedComplete, {})();
    Restore();
}

}  // namespace saltpaw
