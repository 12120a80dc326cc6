/*
 * Gives out an item once the cat has stayed in its trigger for a set time. Entering starts a timed
 * task and leaving cancels it; when the wait runs out, the item drops, the handler from OnSpawn is
 * told and the object goes back to its pool.
 */
#include "game/diving/pickups/GatheringObject.h"

#include "engine/assets/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "framework/data/CommonConfigContainer.h"
#include "game/player/PlayerManager.h"
#include "game/shell/AllString.h"
#include "game/shell/AllTagAndLayer.h"
#include "game/view/ItemDropManager.h"

namespace saltpaw {

void GatheringObject::Describe(Fields& fields) {
    RecycleObject::Describe(fields);
    fields("itemDropId", itemDropId);
    fields("collider2D", collider2D);
    fields("fxAura", fxAura);
    fields("circleTimerSystem", circleTimerSystem);
}

void GatheringObject::InitializeByFactory(RestoreAction restore) {
    RecycleObject::InitializeByFactory(std::move(restore));
    // Read once here, so a later change of the config does not reach an object that already
    // exists.
    _farmingTime = CommonConfigContainer<float>::GetValue(AllString::DelayFarming);
    circleTimerSystem.Initialize();
}

void GatheringObject::OnSpawn(Handler<GatheringObject&> onGathered) {
    // Has to be set before the trigger is switched on, since Gather calls it without a check.
    _onGathered = std::move(onGathered);
    collider2D->SetEnabled(true);
    if (fxAura) fxAura->Play();
}

void GatheringObject::OnStartThrow() {
    collider2D->SetEnabled(false);
    if (fxAura) fxAura->Stop();
}

void GatheringObject::OnTriggerEnter(Collider2D& other) {
    if (!other.HasTag(AllTagAndLayer::PLAYER)) return;
    Player().OnStartGathering();
    // On the pooled object's own source, so that going back to the pool ends the gathering too.
    Gather(cancellationTokenSource.Restart()).Forget();
}

void GatheringObject::OnTriggerExit(Collider2D& other) {
    if (!other.HasTag(AllTagAndLayer::PLAYER)) return;
    if (PlayerManager* player = PlayerManager::Instance()) player->OnEndGathering();  // Gone while the app quits.
    cancellationTokenSource.Cancel();
}

Task<> GatheringObject::Gather(CancellationToken token) {
    co_await Delay(_farmingTime, token);
    if (fxAura) fxAura->Stop();
    ItemDropManager::Instance().DropItem(itemDropId, true);
    _onGathered(*this);
    // Has to stay last: going back to the pool cancels the token this task runs on, and the
    // handler needs the object before it is given back.
    Restore();  // The trigger goes with it, and its exit ends the cat's work.
}

}  // namespace saltpaw
