/*
 * Loads the "Storage" settings and names their two fields, with the length that each must have.
 */
#include "framework/data/StorageSettings.h"

#include "engine/assets/SettingsAsset.h"

namespace saltpaw {

const StorageSettings& StorageSettings::Current() {
    return LoadSettings<StorageSettings>("Storage");
}

void StorageSettings::Describe(Fields& fields) {
    fields("tableKey", tableKey);
    fields("savePassword", savePassword);
    // Both lengths count bytes, so a non-ASCII character in UTF-8 takes up more than one.
    fields.Check(tableKey.size() == 16, "tableKey", "expected 16 bytes");
    fields.Check(savePassword.size() == 8, "savePassword", "expected 8 characters");
}

}  // namespace saltpaw
