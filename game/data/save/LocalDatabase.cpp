/*
 * Loads the save into one tree, mends it and hands each store a record to work on, so a change
 * made through a store is a change to the tree that is later written. The dive's catch sits in a
 * separate bag outside that tree, so it is not part of a save until `OnEnterTycoon` moves it over.
 */
#include "game/data/save/LocalDatabase.h"

#include "engine/app/App.h"
#include "engine/app/Log.h"
#include "engine/storage/DataFolder.h"
#include "framework/data/StorageSettings.h"
#include "game/data/save/SaveFormat.h"
#include "game/data/save/SaveRepair.h"

namespace saltpaw {

void LocalDatabase::Initialize() {
    LoadData();
    // Repair looks ids up in the data tables, so those must be loaded before this runs.
    RepairSave(_coreData);
    RecipeDB.Initialize(_coreData.recipeData);
    ItemDB.Initialize(_coreData.itemData);
    UpgradeDB.Initialize(_coreData.upgradeData);
    DivingGainItemDB.Initialize(_diveBag);
    OngoingDB.Initialize(_coreData.ongoingData);
    TutorialDB.Initialize(_coreData.tutorialData);
}

void LocalDatabase::ActivateEncode() {
    if (ENCODE_PW.empty()) ENCODE_PW = StorageSettings::Current().savePassword;
}

void LocalDatabase::LoadData() {
    ActivateEncode();
    // Starting from a default tree means that a missing or damaged file leaves a new game, not
    // remains of an earlier load.
    _coreData = {};
    DataFolder& folder = App::Current().Data();
    const std::optional<Bytes> file = folder.Read(IDENTIFIER_KEY);
    if (!file) return Log::Warning("There is no save in {} yet; starting a new game.", folder.Path().string());
    try {
        _coreData = SaveFormat::FromJson(SaveFormat::Decode(*file, ENCODE_PW));
    } catch (const DataError& error) {
        // Moving the damaged file away keeps the next save from replacing it.
        const std::string kept = folder.MoveAside(IDENTIFIER_KEY);
        Log::Error("The save is damaged ({}). It was moved to {}; starting a new game.", error.what(), kept);
    }
}

void LocalDatabase::Write(const LocalData& data) {
    ActivateEncode();
    try {
        App::Current().Data().Replace(IDENTIFIER_KEY, SaveFormat::Encode(SaveFormat::ToJson(data), ENCODE_PW));
    } catch (const FileError& error) {
        Log::Error("The game could not be saved: {}", error.what());
    }
}

void LocalDatabase::OnEnterTycoon() {
    // The bag is emptied as it is read, so a second call adds nothing.
    for (const auto& [itemId, count] : std::exchange(_diveBag.items, {})) ItemDB.IncreaseItem(itemId, count);
}

}  // namespace saltpaw
