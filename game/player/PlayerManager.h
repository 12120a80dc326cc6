#pragma once

#include "engine/tween/Tween.h"
#include "framework/core/Singleton.h"

namespace saltpaw {

class CuisineObject;
class PlayerController;

/// How the rest of the game reaches the player's cat. Before `Initialize` there is no cat: a question is then answered
/// with false, null or zero, and a request does nothing.
class PlayerManager final : public SceneSingleton<PlayerManager> {
public:
    /// Makes the cat from the template "Player", switched off until it first enters the restaurant.
    void Initialize();
    /// Gives it the upgrades of the save.
    void LoadData();

    void OnEnterTycoon(Transform* parent, Vec3 position);
    void OnLeaveTycoon();
    void OnEnterDiving(Transform* parent, Vec3 position);
    void OnLeaveDiving();

    PlayerController* Controller() const { return _player; }
    Vec3 GetPositionVec3() const;
    Vec2 GetPositionVec2() const { return GetPositionVec3(); }
    Vec3 GetFloatingTextPoint() const;
    bool IsMoving() const;
    void SetPosition(Vec3 position);

    int CuisineCount() const;
    bool IsAddableCuisine() const;
    void AddCuisine(CuisineObject* cuisine);
    bool IsPopable() const;
    CuisineObject* PopCuisineObject();

    void OnStartClean();
    void OnEndClean();
    void OnStartGathering();
    void OnEndGathering();

    /// The jump into the sea. The caller adds the change of phase as the tween's completion.
    Tween DoJumpDiving();
    /// Starts surfacing, which ends in the restaurant.
    void ExitDiving();

    void GetBuffSpeedUp(float factor, float duration);
    void GetBuffOxygenRecovery(float seconds);
    /// Adds to the saved inventory.
    void GiveItem(int itemId, int amount);

private:
    Ref<PlayerController> _player;
};

/// The player: `Player().GetPositionVec3()`.
inline PlayerManager& Player() {
    return *Ref(PlayerManager::Instance());
}

}  // namespace saltpaw
