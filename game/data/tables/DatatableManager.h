#pragma once

#include "framework/core/Singleton.h"

namespace saltpaw {

class DatatableManager : public Singleton<DatatableManager> {
public:
    /// Loads the fourteen tables from the "Datatable" container. Throws when one is damaged or missing.
    void Initialize();
};

}  // namespace saltpaw
