#pragma once

#include <vector>

#include "framework/ui/BaseUI.h"
#include "framework/ui/ItemBoxSystem.h"
#include "game/tycoon/popups/boxes/SleepyItemBox.h"

namespace saltpaw {

class NpcCat;

/// A button for each of the cats that have slept longest, which swings the camera over to it for a moment.
class SleepyDisplayUI final : public BaseUI {
public:
    void Describe(Fields& fields) override;

    void OnSleepNpc(NpcCat& npcCat);
    void OnAwakeNpc(NpcCat& npcCat);
    /// Forgets every sleeper. The screen itself stays as it is.
    void CleanClose();

private:
    void OnInitialize() override;
    void RefreshUI();
    void ShowSleeper(int index) const;

    int maxCount = 3;
    ItemBoxSystem<SleepyItemBox> sleepyItemBoxSystem;
    std::vector<Ref<NpcCat>> _sleepys;  ///< In the order they fell asleep.
};

}  // namespace saltpaw
