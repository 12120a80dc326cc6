/*
 * Moves bars to their owner's position plus an offset held since they were added. The list decides
 * whether the component runs: adding a bar enables it, and a late update that finds the list empty
 * turns it off.
 */
#include "game/view/world/WorldUIManager.h"

#include "engine/app/Log.h"
#include "engine/assets/Fields.h"

namespace saltpaw {

void WorldUIManager::Describe(Fields& fields) {
    fields("canvas", canvas);
}

void WorldUIManager::OnLateUpdate() {
    if (_hpBarUIDatas.empty()) SetEnabled(false);
    UpdateHpBarUI();
}

void WorldUIManager::UpdateHpBarUI() {
    // An owner or bar may be destroyed without being removed here, so such entries go before the
    // loop uses them.
    std::erase_if(_hpBarUIDatas, [](const HpBarUIData& bar) { return !bar.Owner || !bar.TargetUI; });
    for (const HpBarUIData& bar : _hpBarUIDatas) bar.TargetUI->SetPosition(bar.Owner->Position() + bar.Offset);
}

void WorldUIManager::AddHpBarUI(Transform* owner, Transform& ui) {
    if (!owner) return Log::Error("owner is null");
    SetEnabled(true);
    ui.SetParent(canvas);
    _hpBarUIDatas.push_back({owner, ui.Position() - owner->Position(), ui});
}

void WorldUIManager::RemoveHpBarUI(Transform* owner) {
    if (!owner) return Log::Error("owner is null");
    const auto found = std::ranges::find_if(_hpBarUIDatas, [=](const HpBarUIData& bar) { return bar.Owner == owner; });
    if (found == _hpBarUIDatas.end()) return;
    Transform* bar = found->TargetUI;
    // Read before the erase, which ends the entry that `found` points to.
    const Vec3 place = owner->Position() + found->Offset;
    _hpBarUIDatas.erase(found);
    if (!bar) return;
    bar->SetParent(owner);
    bar->SetPosition(place);
}

}  // namespace saltpaw
