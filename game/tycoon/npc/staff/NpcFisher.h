#pragma once

#include "game/tycoon/npc/staff/FishingSystem.h"
#include "game/tycoon/npc/staff/NpcStaff.h"

namespace saltpaw {

/// The triggers of the rod's animator.
enum class FishRodAnimationParams { Idle, Reeling, Catch };

/// Stands by the water, and catches the first ingredients of the unlocked recipes until its bucket is full. It never
/// walks, not even to sleep.
class NpcFisher final : public NpcStaff {
public:
    static constexpr int kDurationStat = 5031;
    static constexpr int kBucketStat = 5032;

    void Describe(Fields& fields) override;
    void InitializeByFactory(RestoreAction restore) override;
    void Initialize(TycoonMapController& map, Vec3 spawnPosition) override;
    void GotoSleep() override;
    void OnCompleteAwake() override;

    /// The least seconds until something bites.
    float FishingDuration() const { return _fishingDuration; }
    int CatchCount() const { return fishingSystem.Count(); }

    /// Drawn anew on every call; 0 when there is nothing to catch.
    int GetTargetFishId() const;
    bool IsAbleToFishing() const { return GetTargetFishId() != 0 && !fishingSystem.IsFull(); }
    void DoFishing();
    void OnGetFishingResult();
    void PlayRodAnimation(FishRodAnimationParams animation);

    /// Told whenever it casts its line, which it also does unasked when the player comes by.
    Handler<NpcFisher&> onStartFishing;

private:
    States GetFsmStates() override;
    void WearOutfit(CatCharacter& look) override;
    void OnUpgradeHr() override;
    void OnEnterFishingZone();

    Ref<PlayerDetector> playerDetectorAwake;
    Ref<PlayerDetector> playerDetectorFishing;
    Ref<SceneObject> rod;
    Ref<Animator> rodAnimator;
    Npc::Fishing::FishingSystem fishingSystem;
    AnimatorSystem<FishRodAnimationParams> _rodAnimatorSystem;
    float _fishingDuration = 0;
    bool _isNapping = false;  ///< From falling asleep until it is wide awake.
};

}  // namespace saltpaw
