#pragma once

#include "tools/packer/Tool.h"

namespace saltpaw::packer {

/// A CSV text as a JSON array with one object a row. The first row names the fields, and every value is a string.
/// A quoted cell may hold commas, line breaks and doubled quotes; blank lines are skipped. `file` is for errors.
std::string CsvToJson(std::string_view csv, const Path& file);

}  // namespace saltpaw::packer
