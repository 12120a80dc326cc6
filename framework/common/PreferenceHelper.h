#pragma once

#include "engine/storage/Preferences.h"

namespace saltpaw {

/// The preferences of the current user, with flags beside the store's own types.
class PreferenceHelper {
public:
    /// What goes before every key. There is only one user, whose prefix is empty.
    static std::string GetUserKey() { return {}; }

    static void SetString(std::string_view key, std::string value) { Store().SetString(Own(key), std::move(value)); }
    static void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
    static void SetInt(std::string_view key, int value) { Store().SetInt(Own(key), value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(Own(key), value); }

    static std::string GetString(std::string_view key, std::string defaultValue = {}) {
        return Store().GetString(Own(key), std::move(defaultValue));
    }
    static bool GetBool(std::string_view key) { return GetInt(key) != 0; }
    static int GetInt(std::string_view key, int defaultValue = 0) { return Store().GetInt(Own(key), defaultValue); }
    static float GetFloat(std::string_view key, float defaultValue = 0) {
        return Store().GetFloat(Own(key), defaultValue);
    }

    static void DeleteKey(std::string_view key) { Store().DeleteKey(Own(key)); }

private:
    static Preferences& Store() { return Preferences::Current(); }
    static std::string Own(std::string_view key) { return GetUserKey().append(key); }
};

}  // namespace saltpaw
