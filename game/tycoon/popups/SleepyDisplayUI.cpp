/*
 * Keeps a list of sleeping cats and gives buttons to the first few, in the order they were added.
 * Falling asleep appends, waking erases, and each change refills the boxes, whose click handlers
 * hold a position in the list rather than a cat.
 */
#include "game/tycoon/popups/SleepyDisplayUI.h"

#include "game/tycoon/npc/NpcCat.h"
#include "game/view/CameraManager.h"

namespace saltpaw {
namespace {

constexpr float kMoveSeconds = 0.25f;
constexpr float kShowSeconds = 0.5f;

}  // namespace

void SleepyDisplayUI::Describe(Fields& fields) {
    BaseUI::Describe(fields);
    fields("maxCount", maxCount);
    fields("sleepyItemBoxSystem", sleepyItemBoxSystem);
}

void SleepyDisplayUI::OnInitialize() {
    sleepyItemBoxSystem.Initialize(&SleepyItemBox::Initialize);
    CloseUI();
}

void SleepyDisplayUI::OnSleepNpc(NpcCat& npcCat) {
    _sleepys.emplace_back(npcCat);
    RefreshUI();
    ShowUI();
}

void SleepyDisplayUI::OnAwakeNpc(NpcCat& npcCat) {
    // Later sleepers move down a place here, so the boxes must be bound again at once.
    std::erase(_sleepys, &npcCat);
    RefreshUI();
}

void SleepyDisplayUI::CleanClose() {
    _sleepys.clear();
    RefreshUI();
}

void SleepyDisplayUI::RefreshUI() {
    // With maxCount at 3 and five sleepers, three boxes are filled; when the first cat wakes, the
    // fourth moves into the third box.
    sleepyItemBoxSystem.UpdateUIItemBox(
        std::min(maxCount, static_cast<int>(_sleepys.size())),
        [this](int index, SleepyItemBox& box) { box.UpdateBox([this, index] { ShowSleeper(index); }); },
        &SleepyItemBox::Disable);
}

void SleepyDisplayUI::ShowSleeper(int index) const {
    const Vec3 position = _sleepys.at(static_cast<std::size_t>(index))->GetTransform().Position();
    CameraManager::Instance().ShowMovingCamera(position, kMoveSeconds, kShowSeconds, true).Forget();
}

}  // namespace saltpaw
