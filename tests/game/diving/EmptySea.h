#pragma once

#include <fmt/format.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Catalogue.h"
#include "engine/scene/Template.h"
#include "framework/core/combat/IHitable.h"
#include "framework/core/pool/Factory.h"
#include "framework/data/GetData.h"
#include "game/data/DataManager.h"
#include "game/data/tables/ItemDropDatatable.h"
#include "game/data/tables/StatusDatatable.h"
#include "game/diving/DivingMapController.h"
#include "game/diving/creatures/EnemyController.h"
#include "game/diving/ui/OxygenTimerUI.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerManager.h"
#include "game/shell/phases/PhaseDiving.h"
#include "game/shell/phases/PhaseManager.h"
#include "game/view/UIManager.h"
#include "tests/game/tycoon/structures/Restaurant.h"

namespace saltpaw {

/// The real game in a dive, for tests of the rules: the map's own creatures are gone, the oxygen stands still, and the
/// cat floats in open water and holds its fire.
class EmptySea : public Restaurant {
public:
    static constexpr Vec3 kCat{0, -5, 0};
    static constexpr int kId = 9000;  ///< Of the tests' own creature, drop and item.

    EmptySea() : Restaurant(SaveWith(0)) {
        auto& phases = *PhaseManager::Instance();
        phases.EnterPhaseDiving();
        Run(3);
        static_cast<PhaseDiving*>(phases.GetPhase(EPhaseType::Diving))->Map()->OnLeaveDiving();
        Oxygen().SetPause(true);
        Player().OnStartGathering();
        Player().SetPosition(kCat);
        Run(2);

        AddRows<ItemDropDatatable>(R"([{"ID": 9000, "groupIds0": 9000, "groupCounts0": 1}])");
        AddRows<ItemDropGroupDatatable>(R"([{"ID": 9000, "itemIds0": 9000, "itemCounts0": 1, "itemProbs0": 1}])");
    }

    template <class Row>
    static void AddRows(std::string json) {
        ContainerOf<Row>::Current().LoadJson(std::move(json));
    }

    /// The only object of a pool of the test's own.
    template <class T>
    T& Pooled(std::string_view yaml) {
        const std::string key = std::to_string(_pools.size());
        AddTemplate("Test", key, yaml);
        const T& source = *Catalogue::Get<Template>("Test/" + key).Root().GetComponent<T>();
        _pools.push_back(std::make_unique<Factory>(source, 1, SceneObject::Create("Pool").GetTransform(), true));
        return static_cast<T&>(_pools.back()->Get());
    }

    /// Takes the object of the latest such pool again.
    void TakeAgain() { _pools.back()->Get(); }

    static OxygenTimerUI& Oxygen() { return *UIManager::Instance()->GetUI<OxygenTimerUI>(UIParentType::Main); }
    static int CatHealth() { return Player().Controller()->CurrentHp(); }
    static int Caught() { return CoreDB().DivingGainItemDB.GetItemCount(kId); }

private:
    std::vector<std::unique_ptr<Factory>> _pools;
};

}  // namespace saltpaw
