#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/app/PerApp.h"

namespace saltpaw {

class DataFolder;

/// Small values that outlive a run, in the data folder. They are written when the app is paused, loses focus or ends.
/// A key that is missing, or holds a value of another type, reads as the fallback.
class Preferences {
public:
    static Preferences& Current() { return PerApp<Preferences>(); }

    /// A damaged file gives a warning and an empty store.
    Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    ~Preferences();

    int GetInt(std::string_view key, int fallback = 0) const { return Get(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const { return Get(key, fallback); }
    std::string GetString(std::string_view key, std::string fallback = {}) const {
        return Get(key, std::move(fallback));
    }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key) { _isChanged |= _values.erase(std::string(key)) > 0; }

    /// Writes the file if anything changed. A failure is logged, and the next flush tries again.
    void Flush();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, T fallback) const {
        const auto found = _values.find(key);
        const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    void Set(std::string_view key, Value value);
    void Load();

    DataFolder& _folder;
    std::map<std::string, Value, std::less<>> _values;
    bool _isChanged = false;
};

}  // namespace saltpaw
