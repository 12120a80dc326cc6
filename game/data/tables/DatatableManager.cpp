/*
 * Loads the game's data tables from the text assets, after checking that an asset exists for each
 * table name. This has to happen before the save is loaded, since its repair judges ids by these
 * tables.
 */
#include "game/data/tables/DatatableManager.h"

#include "framework/data/CommonConfigContainer.h"
#include "framework/data/DataLoader.h"
#include "framework/services/sound/SoundDatatable.h"
#include "game/data/tables/EnemyBehaviorDatatable.h"
#include "game/data/tables/HrDatatable.h"
#include "game/data/tables/ItemDatatable.h"
#include "game/data/tables/ItemDropDatatable.h"
#include "game/data/tables/RecipeDatatable.h"
#include "game/data/tables/SkillFunctionDatatable.h"
#include "game/data/tables/StatusDatatable.h"
#include "game/data/tables/StructureDatatable.h"
#include "game/data/tables/UpgradeDatatable.h"
#include "game/shell/assets/ResourceManager.h"

namespace saltpaw {

void DatatableManager::Initialize() {
    // The same list of types gives the names to check and the tables to load, so a table added
    // here is covered by both.
    const auto loader = Kestrov::DataControl::DataLoader::For<
        ItemDatatable, ItemDropDatatable, ItemDropGroupDatatable, RecipeDatatable, StatusDatatable,
        UpgradeCostDatatable, UpgradeInfoDatatable, EnemyBehaviorDatatable, HrBuyDatatable, HrDatatable,
        SkillFunctionDatatable, StructureDatatable, CommonConfigDatatable, SoundDatatable>();
    const auto& assets = ResourceManager::Instance().Datatable.GetAllItems();

    // Without its table, everything of a kind in the save would count as unknown and be dropped.
    for (const std::string& name : loader.TableNames()) {
        // Names must match exactly. The check runs over all the names before loading begins, so a
        // missing table stops the start before the loader is given the assets.
        if (std::ranges::count(assets, name, &TextAsset::Name) == 0)
            throw ContentError("the table " + name + " is missing");
    }
    loader.LoadData(assets);
}

}  // namespace saltpaw
