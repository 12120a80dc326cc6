#pragma once

#include <string>

namespace saltpaw {

class Fields;

/// The settings file "Storage". Neither value is ever logged.
struct StorageSettings {
    static const StorageSettings& Current();

    void Describe(Fields& fields);

    std::string tableKey;
    std::string savePassword;
};

}  // namespace saltpaw
