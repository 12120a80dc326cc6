/*
 * Finds the test data, and makes scratch folders that clean up after themselves.
 */
#include "tests/support/TestData.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace saltpaw {

std::string TestDataPath(const std::string& name) {
    return SALTPAW_TEST_DATA "/" + name;
}

TempFolder::TempFolder() : _path(std::filesystem::temp_directory_path() / "saltpaw-test-XXXXXX") {
    // Fills in the X's within `_path` itself, which then names the new folder.
    if (!mkdtemp(_path.data())) throw std::runtime_error("cannot make " + _path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace saltpaw
