#pragma once

#include <string>

#include "game/data/save/ItemDatabase.h"
#include "game/data/save/OngoingDatabase.h"
#include "game/data/save/RecipeDatabase.h"
#include "game/data/save/TutorialDatabase.h"
#include "game/data/save/UpgradeDatabase.h"

namespace saltpaw {

/// The save: the loaded tree, and the six stores through which the game reads and changes it.
class LocalDatabase {
public:
    static constexpr char IDENTIFIER_KEY[] = "data";

    LocalDatabase() = default;
    LocalDatabase(const LocalDatabase&) = delete;
    LocalDatabase& operator=(const LocalDatabase&) = delete;

    /// Loads the save and points the stores at it.
    void Initialize();

    /// A damaged file is moved aside, with an error, and the game starts fresh. One that cannot be read or moved
    /// throws.
    void LoadData();

    /// Replaces the file in one step. A failure is logged, and leaves the old file whole.
    void SaveData() { Write(_coreData); }
    void Write(const LocalData& data);

    const LocalData& CoreData() const { return _coreData; }

    /// Moves the dive's catch into the inventory.
    void OnEnterTycoon();

    RecipeDatabase RecipeDB;
    ItemDatabase ItemDB;
    UpgradeDatabase UpgradeDB;
    DivingGainItemDatabase DivingGainItemDB;
    OngoingDatabase OngoingDB;
    TutorialDatabase TutorialDB;

private:
    void ActivateEncode();

    LocalData _coreData;
    ItemData _diveBag;
    std::string ENCODE_PW;
};

}  // namespace saltpaw
