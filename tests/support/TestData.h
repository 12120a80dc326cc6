#pragma once

#include <string>

namespace saltpaw {

/// The full path of a file below "tests/data".
std::string TestDataPath(const std::string& name);

/// A new, empty folder that is removed with this object.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

}  // namespace saltpaw
