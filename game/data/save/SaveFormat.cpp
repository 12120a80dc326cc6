#include "game/data/save/SaveFormat.h"

#include "engine/app/Log.h"
#include "engine/core/Names.h"
#include "engine/storage/Base64.h"
#include "engine/storage/Crypto.h"
#include "engine/storage/Rijndael256.h"
#include "framework/data/Json.h"

namespace saltpaw::SaveFormat {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kSize = Rijndael256::kSize;
constexpr int kKeyIterations = 1000;

template <class T>
constexpr bool kIsMap = requires { typename T::Entry; };

template <class Map>
using KeyOf = typename Map::Entry::first_type;

template <class T>
Json Write(const T& value) {
    Json json = Json::object();
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::vector<int>>) {
        json = value;
    } else if constexpr (std::is_enum_v<T>) {
        json = EnumName(value);
    } else if constexpr (!kIsMap<T>) {
        T::ForEachField(value, [&](const char* name, const auto& field) { json[name] = Write(field); });
    } else if constexpr (std::is_enum_v<KeyOf<T>>) {
        for (const auto& [key, entry] : value) json[EnumName(key)] = Write(entry);
    } else if (!value.IsEmpty()) {
        json = Json::array();
        for (const auto& [key, entry] : value) json.push_back({{"Key", key}, {"Value", Write(entry)}});
    }
    return json;
}

void Expect(bool holds, const char* what) {
    if (!holds) throw DataError(std::string("expected ") + what);
}

template <class E>
std::optional<E> ReadName(const std::string& name) {
    const std::optional<E> value = ParseEnum<E>(name);
    if (!value) Log::Warning("The save names an unknown {}, \"{}\"; it is skipped.", TypeName<E>(), name);
    return value;
}

template <class T>
bool Read(const Json& json, T& value);

/// An entry whose key or value cannot be read is left out, as if the file did not have it.
template <class T>
void ReadInto(const Json& json, T& list) {
    if (typename T::value_type element{}; Read(json, element)) list.push_back(element);
}

template <class Map>
void ReadInto(const Json& json, Map& map, const KeyOf<Map>& key) {
    if (typename Map::Entry::second_type entry{}; Read(json, entry)) map[key] = std::move(entry);
}

/// Says whether `json` held a value. Null, or a name that no value has, leaves `value` as it was; anything else of the
/// wrong shape throws.
template <class T>
bool Read(const Json& json, T& value) {
    if (json.is_null()) return false;
    if constexpr (std::is_same_v<T, int>) {
        Expect(json.is_number_integer(), "a whole number");
        using Limits = std::numeric_limits<int>;
        value = static_cast<int>(std::clamp<double>(json.get<double>(), Limits::min(), Limits::max()));
    } else if constexpr (std::is_same_v<T, std::vector<int>>) {
        Expect(json.is_array(), "a list");
        for (const Json& element : json) ReadInto(element, value);
    } else if constexpr (std::is_enum_v<T>) {
        Expect(json.is_string(), "a name");
        const std::optional<T> named = ReadName<T>(json.get<std::string>());
        if (!named) return false;
        value = *named;
    } else if constexpr (!kIsMap<T>) {
        Expect(json.is_object(), "a record");
        T::ForEachField(value, [&](const char* name, auto& field) {
            if (const auto found = json.find(name); found != json.end()) Read(*found, field);
        });
    } else if constexpr (std::is_enum_v<KeyOf<T>>) {
        Expect(json.is_object(), "a map");
        for (const auto& entry : json.items()) {
            if (const auto key = ReadName<KeyOf<T>>(entry.key())) ReadInto(entry.value(), value, *key);
        }
    } else {
        Expect(json.is_array() || json == Json::object(), "a list of keys and values");
        for (const Json& entry : json) {
            Expect(entry.contains("Key") && entry.contains("Value"), "a key and a value");
            if (int key = 0; Read(entry["Key"], key)) ReadInto(entry["Value"], value, key);
        }
    }
    return true;
}

Rijndael256 CipherFor(std::string_view password, ByteView salt) {
    return Rijndael256(Pbkdf2Sha1(password, salt, kKeyIterations, kSize));
}

std::string WithByteOrderMark(std::string_view text) {
    return std::string(kByteOrderMark).append(text);
}

}  // namespace

std::string ToJson(const LocalData& data) {
    return Write(data).dump();
}

LocalData FromJson(std::string_view json) {
    const Json tree = ParseJson<Json>(json);
    Expect(tree.is_object(), "a record");
    LocalData data;
    Read(tree, data);
    return data;
}

Bytes Encode(std::string_view json, std::string_view password) {
    const std::string plain = ToBase64(AsBytes(WithByteOrderMark(json)));
    const Bytes salt = SecureRandomBytes(kSize);
    const Bytes iv = SecureRandomBytes(kSize);

    Bytes sealed = salt;
    Append(sealed, iv);
    Append(sealed, CipherFor(password, salt).EncryptCbc(AddPadding(AsBytes(plain), kSize), iv));
    const std::string text = WithByteOrderMark(ToBase64(sealed));
    return {text.begin(), text.end()};
}

std::string Decode(ByteView file, std::string_view password) {
    const Bytes sealed = FromBase64(SkipByteOrderMark(AsText(file)));
    if (sealed.size() < 3 * kSize) throw DataError("the file is cut short");
    const ByteView parts = sealed;
    const Rijndael256 cipher = CipherFor(password, parts.first(kSize));
    const Bytes plain = RemovePadding(cipher.DecryptCbc(parts.subspan(2 * kSize), parts.subspan(kSize, kSize)), kSize);
    return std::string(SkipByteOrderMark(AsText(FromBase64(AsText(plain)))));
}

}  // namespace saltpaw::SaveFormat
