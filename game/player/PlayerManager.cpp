/*
 * Gives the rest of the game one doorway to the player's cat. The manager holds a single
 * PlayerController, made from a template in Initialize, and the other cat methods pass their call
 * on to it after testing that it exists. The entry methods hand over a parent chosen by the
 * caller, while the leaving methods hand over the manager's own transform. GiveItem goes straight
 * to the item database and does not involve the cat.
 */
#include "game/player/PlayerManager.h"

#include "engine/scene/Template.h"
#include "game/data/DataManager.h"
#include "game/player/PlayerController.h"
#include "game/shell/assets/ResourceManager.h"

namespace saltpaw {

void PlayerManager::Initialize() {
    // The throw comes before _player is assigned, so after a failed start the field is still null
    // and the forwarding methods keep giving their empty answers.
    const PlayerController* original = ResourceManager::Instance().Player.GetItem("Player");
    if (!original) throw ContentError("the template \"Player\" is missing");
    // Call this once: each call instantiates another copy under this transform and points _player
    // at the new one.
    _player = Instantiate(*original, &GetTransform());
    _player->Initialize();
}

void PlayerManager::LoadData() {
    if (_player) _player->LoadData();
}

void PlayerManager::OnEnterTycoon(Transform* parent, Vec3 position) {
    if (_player) _player->OnEnterTycoon(parent, position);
}

void PlayerManager::OnLeaveTycoon() {
    if (_player) _player->OnLeaveTycoon(&GetTransform());
}

void PlayerManager::OnEnterDiving(Transform* parent, Vec3 position) {
    if (_player) _player->OnEnterDiving(parent, position);
}

void PlayerManager::OnLeaveDiving() {
    if (_player) _player->OnLeaveDiving(&GetTransform());
}

Vec3 PlayerManager::GetPositionVec3() const {
    // A zero vector is also a valid position, so a caller cannot tell a missing cat from one
    // standing at the origin.
    return _player ? _player->GetTransform().Position() : Vec3{};
}

Vec3 PlayerManager::GetFloatingTextPoint() const {
    return _player ? _player->GetFloatingTextPoint() : Vec3{};
}

bool PlayerManager::IsMoving() const {
    return _player && _player->IsMoving();
}

void PlayerManager::SetPosition(Vec3 position) {
    if (_player) _player->SetPosition(position);
}

int PlayerManager::CuisineCount() const {
    return _player ? _player->CuisineCount() : 0;
}

bool PlayerManager::IsAddableCuisine() const {
    return _player && _player->IsAddableCuisine();
}

void PlayerManager::AddCuisine(CuisineObject* cuisine) {
    // The controller takes a reference, so a null cuisine has to be dropped before the
    // dereference.
    if (_player && cuisine) _player->AddCuisine(*cuisine);
}

bool PlayerManager::IsPopable() const {
    return _player && _player->IsPopable();
}

CuisineObject* PlayerManager::PopCuisineObject() {
    return _player ? _player->PopCuisineObject() : nullptr;
}

void PlayerManager::OnStartClean() {
    if (_player) _player->OnStartClean();
}

void PlayerManager::OnEndClean() {
    if (_player) _player->OnEndClean();
}

void PlayerManager::OnStartGathering() {
    if (_player) _player->OnStartGathering();
}

void PlayerManager::OnEndGathering() {
    if (_player) _player->OnEndGathering();
}

Tween PlayerManager::DoJumpDiving() {
    return _player ? _player->DoJumpDiving() : Tween{};
}

void PlayerManager::ExitDiving() {
    if (_player) _player->ExitDiving();
}

void PlayerManager::GetBuffSpeedUp(float factor, float duration) {
    if (_player) _player->GetBuffSpeedUp(factor, duration);
}

void PlayerManager::GetBuffOxygenRecovery(float seconds) {
    if (_player) _player->GetBuffOxygenRecovery(seconds);
}

void PlayerManager::GiveItem(int itemId, int amount) {
    // There is no test of _player here, so items can be granted before the cat exists.
    CoreDB().ItemDB.IncreaseItem(itemId, amount);
}

}  // namespace saltpaw
