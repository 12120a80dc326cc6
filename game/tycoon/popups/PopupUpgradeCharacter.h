#pragma once

#include <span>
#include "framework/ui/ItemBoxSystem.h"
#include "game/tycoon/popups/AwningPopup.h"
#include "game/tycoon/popups/boxes/UpgradeItemBox.h"

namespace saltpaw {

/// Sells levels of the cat's own stats.
class PopupUpgradeCharacter final : public AwningPopup {
public:
    void Describe(Fields& fields) override;

    void Show();
    void RefreshUI();
    /// Makes that many more rows.
    void Generate(int count) { _itemboxes.GenerateUIItemBox(count); }

private:
    void OnInitialize() override;

    ItemBoxSystem<UpgradeItemBox> _itemboxes;
    std::span<const UpgradeInfoDatatable> _upgradeInfos;
};

}  // namespace saltpaw
