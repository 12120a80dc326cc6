#include "game/data/save/SaveFormat.h"

#include <cmath>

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

/// Builds the tree as `ParseJson` does, but an object keeps every member, a repeated key too, in the order of the text,
/// so that a later value the reader cannot use does not hide an earlier one it can.
class EveryMemberTree final : public nlohmann::json_sax<Json> {
public:
    Json Take() { return std::move(_root); }

    bool null() override { return Value(nullptr); }
    bool boolean(bool value) override { return Value(value); }
    bool number_integer(number_integer_t value) override { return Value(value); }
    bool number_unsigned(number_unsigned_t value) override { return Value(value); }
    bool number_float(number_float_t value, const string_t&) override { return Value(value); }
    bool string(string_t& value) override { return Value(std::move(value)); }
    bool binary(binary_t& value) override { return Value(Json::binary(value)); }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool key(string_t& name) override {
        _key = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        throw DataError(error.what());
    }

private:
    static constexpr std::size_t kDeepest = 32;

    Json& Add(Json value) {
        if (_open.empty()) return _root = std::move(value);
        Json& parent = *_open.back();
        if (parent.is_array()) return parent.emplace_back(std::move(value));
        // The members sit in a vector; adding to it directly, rather than by key, keeps a repeated one.
        auto& members = *parent.get_ptr<Json::object_t*>();
        return members.emplace_back(std::move(_key), std::move(value)).second;
    }
    bool Value(Json value) {
        Add(std::move(value));
        return true;
    }
    bool Open(Json container) {
        if (_open.size() == kDeepest) throw DataError("the JSON is nested too deeply");
        _open.push_back(&Add(std::move(container)));
        return true;
    }
    bool Close() {
        _open.pop_back();
        return true;
    }

    Json _root;
    std::vector<Json*> _open;  ///< The containers being filled; each lies inside the one before, which stays still.
    std::string _key;
};

Json ParseKeepingEveryMember(std::string_view text) {
    EveryMemberTree tree;
    try {
        if (!Json::sax_parse(text, &tree)) throw DataError("the JSON cannot be parsed");
    } catch (const Json::exception& error) {
        throw DataError(error.what());
    }
    return tree.Take();
}

/// Warns of a value that cannot be read, and says that it was not.
bool LeaveOut(const Json& json, const char* expected) {
    Log::Warning("The save holds {} where {} belongs; it is left out.", json.type_name(), expected);
    return false;
}

template <class E>
std::optional<E> ReadName(const std::string& name) {
    const std::optional<E> value = ParseEnum<E>(name);
    if (!value) Log::Warning("The save names an unknown {}, \"{}\"; it is skipped.", TypeName<E>(), name);
    return value;
}

/// A number of any size is brought into the range of an int, after a fraction is cut off towards zero. Nothing else is
/// read as a number, not even a string of digits.
std::optional<int> ReadNumber(const Json& json) {
    using Limits = std::numeric_limits<int>;
    if (json.is_number_unsigned()) {
        return static_cast<int>(std::min<std::uint64_t>(json.get<std::uint64_t>(), Limits::max()));
    }
    if (json.is_number_integer()) {
        return static_cast<int>(std::clamp<std::int64_t>(json.get<std::int64_t>(), Limits::min(), Limits::max()));
    }
    // Beyond 64 bits, the parser holds a whole number as a float.
    if (json.is_number_float() && !std::isnan(json.get<double>())) {
        return static_cast<int>(std::clamp<double>(std::trunc(json.get<double>()), Limits::min(), Limits::max()));
    }
    return std::nullopt;
}

template <class T>
bool Read(const Json& json, T& value);

template <class T>
std::optional<T> ReadValue(const Json& json) {
    if (T read{}; Read(json, read)) return read;
    return std::nullopt;
}

/// Replaces `target` with what `json` holds as a `T`, or leaves it as it was when that cannot be read.
template <class T, class Target>
void ReadOver(const Json& json, Target& target) {
    if (std::optional<T> read = ReadValue<T>(json)) target = std::move(*read);
}

/// An entry {"Key": key, "Value": value} is left out unless both can be read.
template <class Map>
void ReadEntry(const Json& entry, Map& map) {
    if (!entry.is_object() || !entry.contains("Key") || !entry.contains("Value")) {
        LeaveOut(entry, "a key and a value");
        return;
    }
    std::optional<KeyOf<Map>> key;
    std::optional<typename Map::Entry::second_type> value;
    for (const auto& member : entry.items()) {
        if (member.key() == "Key") ReadOver<KeyOf<Map>>(member.value(), key);
        if (member.key() == "Value") ReadOver<typename Map::Entry::second_type>(member.value(), value);
    }
    if (key && value) map[*key] = std::move(*value);
}

/// Says whether `json` could be read. What cannot be read (null, a value of another type, a name that no value has) is
/// left out: `value` stays as it was, and an entry or element is skipped, as if the file did not have it. A key that
/// comes again is read over the earlier one, which stays when the later value cannot be read.
template <class T>
bool Read(const Json& json, T& value) {
    if (json.is_null()) return false;
    if constexpr (std::is_same_v<T, int>) {
        const std::optional<int> number = ReadNumber(json);
        if (!number) return LeaveOut(json, "a number");
        value = *number;
    } else if constexpr (std::is_same_v<T, std::vector<int>>) {
        if (!json.is_array()) return LeaveOut(json, "a list");
        for (const Json& element : json) {
            if (const std::optional<int> read = ReadValue<int>(element)) value.push_back(*read);
        }
    } else if constexpr (std::is_enum_v<T>) {
        if (!json.is_string()) return LeaveOut(json, "a name");
        const std::optional<T> named = ReadName<T>(json.get<std::string>());
        if (!named) return false;
        value = *named;
    } else if constexpr (!kIsMap<T>) {
        if (!json.is_object()) return LeaveOut(json, "a record");
        T::ForEachField(value, [&](const char* name, auto& field) {
            for (const auto& member : json.items()) {
                if (member.key() == name) ReadOver<std::remove_cvref_t<decltype(field)>>(member.value(), field);
            }
        });
    } else if constexpr (std::is_enum_v<KeyOf<T>>) {
        if (!json.is_object()) return LeaveOut(json, "a map");
        for (const auto& member : json.items()) {
            const std::optional<KeyOf<T>> key = ReadName<KeyOf<T>>(member.key());
            if (!key) continue;
            if (auto read = ReadValue<typename T::Entry::second_type>(member.value())) value[*key] = std::move(*read);
        }
    } else {
        // An empty map of this kind is written as the empty object.
        if (!json.is_array() && json != Json::object()) return LeaveOut(json, "a list of keys and values");
        for (const Json& entry : json) ReadEntry(entry, value);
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
    const Json tree = ParseKeepingEveryMember(json);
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
