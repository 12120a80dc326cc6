#pragma once

#include <memory>
#include <typeindex>

#include "engine/assets/Catalogue.h"
#include "engine/assets/DataNode.h"
#include "engine/assets/Fields.h"

namespace saltpaw {

/// A YAML file below "settings": the fields of one record that has a `Describe`. The key `type` may name that record.
class SettingsAsset final : public Asset {
public:
    static std::vector<AssetLocation> Locate() { return LocateContentFiles("settings", ".yaml"); }

    static std::unique_ptr<SettingsAsset> Load(const AssetLocation& location) {
        return std::make_unique<SettingsAsset>(DataNode::ReadFile(location.path));
    }

    explicit SettingsAsset(DataNode data) : _data(std::move(data)) {}

    const DataNode& Data() const { return _data; }

    /// The file read as a `T`, once. Null when it says that it is of another type.
    template <class T>
    const T* As() const {
        if (_record) return _type == typeid(T) ? static_cast<const T*>(_record.get()) : nullptr;
        const DataNode* type = _data.Find("type");
        if (type && type->Text() != TypeName<T>()) return nullptr;

        auto record = std::make_shared<T>();
        Fields fields(_data, {});
        fields.Take("type");
        record->Describe(fields);
        fields.RejectUnknownKeys();
        _type = typeid(T);
        _record = record;
        return record.get();
    }

private:
    DataNode _data;
    mutable std::type_index _type = typeid(void);
    mutable std::shared_ptr<const void> _record;
};

/// The settings file of that name; throws `ContentError` when it is missing, faulty or of another type.
template <class T>
const T& LoadSettings(std::string_view name) {
    const SettingsAsset& asset = Catalogue::Get<SettingsAsset>(name);
    const T* record = asset.As<T>();
    if (!record) asset.Data().Fail("expected the type " + TypeName<T>());
    return *record;
}

}  // namespace saltpaw
