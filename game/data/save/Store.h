#pragma once

#include <stdexcept>

namespace saltpaw {

/// The base of the stores, each of which wraps one record of the save. Lists and maps that a store hands out are the
/// saved ones themselves, and several readers insert the default of a missing entry, which may move the others.
template <class Record>
class Store {
public:
    void Initialize(Record& record) { _data = &record; }

    Record& Data() const {
        if (!_data) throw std::logic_error("the save has not been loaded yet");
        return *_data;
    }

private:
    Record* _data = nullptr;
};

}  // namespace saltpaw
