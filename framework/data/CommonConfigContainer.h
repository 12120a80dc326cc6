#pragma once

#include <string>
#include <string_view>

#include "framework/data/Datatable.h"

namespace saltpaw {

/// One tunable value, as text, under its key.
struct CommonConfigDatatable final : BaseDatatableStringID {
    void Read(const RowReader& cells) override { cells("value", value); }

    std::string value;
};

/// Reads the common-config table as `int`, `float` or `std::string`, converting each value once.
template <class T>
class CommonConfigContainer {
public:
    /// A missing key and a value that does not convert are logged, every time, and read as `T{}`.
    static T GetValue(std::string_view key);
};

}  // namespace saltpaw
