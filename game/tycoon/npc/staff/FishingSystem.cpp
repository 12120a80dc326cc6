/*
 * Keeps a fisher's catches as a list of ids and throws them to the player. The delay system,
 * started and stopped as the player comes and goes, calls `HandOver`, which takes the last id,
 * picks the pool to draw an object from and sends that object along a curve. The item is counted
 * only on landing. Each change to the list must be followed by `UpdateUI`.
 */
#include "game/tycoon/npc/staff/FishingSystem.h"

#include "engine/assets/Fields.h"
#include "engine/render/text/WorldText.h"
#include "framework/data/CommonConfigContainer.h"
#include "framework/ui/SceneObjectExtention.h"
#include "game/data/DataManager.h"
#include "game/data/tables/EnemyBehaviorDatatable.h"
#include "game/diving/creatures/EnemyController.h"
#include "game/diving/pickups/GatheringObject.h"
#include "game/player/PlayerManager.h"
#include "game/shell/AllString.h"
#include "game/shell/assets/FactoryManager.h"
#include "game/view/CommonSo.h"
#include "game/view/systems/OffsetBezierHelper.h"

namespace saltpaw::Npc::Fishing {

void FishingSystem::Describe(Fields& fields) {
    fields("fishIconObject", fishIconObject);
    fields("fishStackPoint", fishStackPoint);
    fields("fishCountText", fishCountText);
    fields("maxText", maxText);
    fields("maxCount", maxCount);
}

void FishingSystem::Initialize() {
    UpdateUI();
    const float duration = CommonConfigContainer<float>::GetValue(AllString::DurationThrowFish);
    const float period = CommonConfigContainer<float>::GetValue(AllString::DelayThrowFish);
    // `HandOver` has no check of its own for an empty bucket, so `IsExist` is passed along as the
    // condition.
    _delayActionSystem.Initialize([this] { return IsExist(); }, {}, {}, [this, duration] { HandOver(duration); },
                                  period);
}

void FishingSystem::UpdateMaxCount(int count) {
    maxCount = count;
    // Only this label depends on the limit. With 10 catches, raising the limit from 10 to 12 hides
    // it; lowering the limit drops no catch.
    maxText->SetActive(IsFull());
}

void FishingSystem::OnGetFish(int fishId) {
    // Does not check the limit; the fisher does that before it casts.
    _fishIds.push_back(fishId);
    UpdateUI();
}

void FishingSystem::UpdateUI() {
    fishCountText->SetText(IsExist() ? SceneObjectExtention::SafeStringFormat(AllString::FormatX, Count()) : "");
    fishIconObject->SetActive(IsExist());
    maxText->SetActive(IsFull());
}

void FishingSystem::HandOver(float duration) {
    const int id = _fishIds.back();
    // Taken out before the throw, so the same catch cannot be thrown twice and its place is free
    // while it flies. From 3 and 8, the 8 goes first.
    _fishIds.pop_back();
    UpdateUI();
    // Everything that is not a fish comes from the gathering pool.
    if (GetData<EnemyBehaviorDatatable>::Find(id).creatureType == SeaCreatureType::Fish) {
        ThrowFish(id, duration);
    } else {
        ThrowFarmingObject(id, duration);
    }
}

void FishingSystem::ThrowFish(int fishId, float duration) {
    const Ref fish = Pools().Enemy.GetObject(fishId);
    fish->OnStartThrow();
    Throw(*fish, fishId, duration);
}

void FishingSystem::ThrowFarmingObject(int objectId, float duration) {
    const Ref object = Pools().GatheringObject.GetObject(objectId);
    object->OnStartThrow();
    Throw(*object, objectId, duration);
}

// The flight outlives the fisher's shift, so a catch that is in the air when the restaurant is left still counts.
void FishingSystem::Throw(RecycleObject& thing, int itemId, float duration) {
    // Read once, so the curve keeps its starting point; the player's position is passed as a
    // function instead.
    const Vec3 start = fishStackPoint->Position();
    const Lease<RecycleObject> flying = &thing;
    const auto place = [flying](Vec3 position) {
        // The lease may have ended in mid-flight, and then there is nothing left to move.
        if (flying) flying->GetTransform().SetPosition(position);
    };
    // Puts the object at the bucket at once, without waiting for the curve's first step.
    place(start);
    OffsetBezierHelper::DoBezierCurve([start] { return start; }, [] { return Player().GetPositionVec3(); }, place,
                                      duration, CommonSo::Get().money)
        .OnComplete([landed = flying, itemId]() mutable {
            landed.Restore();
            // Uses the captured id, not the object, so the count does not depend on the object
            // still being there.
            CoreDB().ItemDB.IncreaseItem(itemId, 1);
        });
}

}  // namespace saltpaw::Npc::Fishing
