/*
 * Runs a fisher that stays at its spot: it casts, puts the result into its bucket, goes idle and
 * reports to the map. Casting is started by the control system or by the player stepping into the
 * fishing zone, and that zone also starts and stops the handing over of catches. A full bucket or
 * a nap prevents a new cast.
 */
#include "game/tycoon/npc/staff/NpcFisher.h"

#include "engine/assets/Fields.h"
#include "framework/core/Pimble.h"
#include "framework/services/KesDebug.h"
#include "game/ai/FsmFactory.h"
#include "game/data/DataManager.h"
#include "game/data/tables/RecipeDatatable.h"
#include "game/tycoon/map/TycoonMapController.h"
#include "game/view/cat/CatCharacter.h"
#include "game/view/systems/PlayerDetector.h"

namespace saltpaw {

void NpcFisher::Describe(Fields& fields) {
    NpcStaff::Describe(fields);
    fields("playerDetectorAwake", playerDetectorAwake);
    fields("playerDetectorFishing", playerDetectorFishing);
    fields("rod", rod);
    fields("rodAnimator", rodAnimator);
    fields("fishingSystem", fishingSystem);
}

NpcCat::States NpcFisher::GetFsmStates() {
    using enum FsmStateType;
    // There is no move state, so nothing may send a fisher walking.
    return FsmFactory::GetFsmStates<NpcCat>({NpcIdle, NpcSleep, NpcAwake, FisherFishing});
}

void NpcFisher::InitializeByFactory(RestoreAction restore) {
    NpcStaff::InitializeByFactory(std::move(restore));
    // Two detectors with separate tasks: this one goes to the shared staff code, the other runs
    // the fishing zone.
    InitializeStaff(*playerDetectorAwake, {kDurationStat, kBucketStat});
    playerDetectorFishing->Initialize([this](Collider2D&) { OnEnterFishingZone(); },
                                      [this](Collider2D&) { fishingSystem.OnExitPlayer(); });
    fishingSystem.Initialize();
    _rodAnimatorSystem.UpdateAnimator(rodAnimator);
}

void NpcFisher::Initialize(TycoonMapController& map, Vec3 spawnPosition) {
    GetTransform().SetRotation({});
    UpdateSpriteDirection({1, 0});
    NpcStaff::Initialize(map, spawnPosition);
    // It may have been asleep when the restaurant was last left.
    _isNapping = false;
    rod->SetActive(true);
}

void NpcFisher::WearOutfit(CatCharacter& look) {
    look.WearCostume(true);
}

void NpcFisher::OnUpgradeHr() {
    _fishingDuration = Stat(kDurationStat);
    // The stat is a float, so a fraction is cut off: 12.9 gives room for 12.
    fishingSystem.UpdateMaxCount(static_cast<int>(Stat(kBucketStat)));
}

int NpcFisher::GetTargetFishId() const {
    // Draws one unlocked recipe and takes its first ingredient. A recipe without ingredients gives
    // 0 even if others have some, so two calls in a row may disagree.
    const std::vector<int>& recipeIds = CoreDB().RecipeDB.GetUnlockedRecipeIds();
    if (recipeIds.empty()) return 0;
    const std::vector<int>& ingredients = GetData<RecipeDatatable>::Find(Pimble::GetRandomItem(recipeIds)).ingredients;
    return ingredients.empty() ? 0 : ingredients.front();
}

void NpcFisher::DoFishing() {
    // Callers check `IsAbleToFishing` first, so a full bucket here is a logic error; it is logged
    // and no line is cast.
    if (fishingSystem.IsFull()) return KesDebug::LogError("로직상 이곳에 도달하면 안됨.");
    // Told before the state changes, so the fisher is off the idle list by the time it fishes.
    onStartFishing(*this);
    ChangeState(FsmStateType::FisherFishing);
}

void NpcFisher::OnGetFishingResult() {
    // A fresh draw, not the one that allowed the cast, so it may be another fish, or 0 and no
    // catch.
    if (const int fishId = GetTargetFishId(); fishId != 0) fishingSystem.OnGetFish(fishId);
    // Idle before the report, so that a state the map sets in answer is not overwritten.
    ChangeState(FsmStateType::NpcIdle);
    MapController().OnCompleteFishing(*this);
}

void NpcFisher::OnEnterFishingZone() {
    // Comes before the check, so a napping or busy fisher still hands over its catches.
    fishingSystem.OnEnterPlayer();
    // The nap flag also covers the time of waking up, when the state is no longer sleep but the
    // shift has not begun.
    if (!_isNapping && CurrentState() != FsmStateType::FisherFishing && IsAbleToFishing()) DoFishing();
}

void NpcFisher::GotoSleep() {
    // Sleeps where it stands, without a walk home, and puts the rod away until it is awake.
    _isNapping = true;
    Sleep();
    rod->SetActive(false);
}

void NpcFisher::OnCompleteAwake() {
    // Cleared before the report, so the fisher already counts as awake when the map hears of it.
    _isNapping = false;
    MapController().OnAwakeFromSleep(*this);
    rod->SetActive(true);
}

void NpcFisher::PlayRodAnimation(FishRodAnimationParams animation) {
    switch (animation) {
        case FishRodAnimationParams::Idle:
        case FishRodAnimationParams::Reeling:
        case FishRodAnimationParams::Catch: return _rodAnimatorSystem.SetTrigger(animation);
    }
    // Reached only by a value outside the three triggers; its number is logged and the rod keeps
    // its animation.
    Log::Error("{} 처리 필요", static_cast<int>(animation));
}

}  // namespace saltpaw
