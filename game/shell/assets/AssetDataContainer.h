#pragma once

#include <cctype>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Log.h"
#include "engine/scene/Template.h"
#include "framework/core/AssetLabelLoader.h"

namespace saltpaw {

/// The assets of one label, kept for the whole run under keys made from their names. `Source` is what the catalogue
/// holds, where that is not `DATA_TYPE` itself.
template <class KEY, class DATA_TYPE, class Source = DATA_TYPE>
class AssetDataContainer {
public:
    /// A lazy container learns only the names at first, and loads each asset when it is asked for.
    AssetDataContainer(std::string label, bool isLazyLoad) : label(std::move(label)), isLazyLoad(isLazyLoad) {}
    virtual ~AssetDataContainer() = default;

    Task<> Initialize() {
        if (isLazyLoad) {
            return AssetLabelLoader::LazyLoad<Source>(
                label, [this](const std::string& name) { originalKeys[ConvertKey(name)] = name; });
        }
        return AssetLabelLoader::Load<Source>(
            label, [this](const std::string& name, const Source& asset) { _OnLoaded(name, asset); });
    }

    /// Null, with an error, for a key that the label does not have.
    const DATA_TYPE* GetItem(const KEY& key) {
        if (const auto loaded = data.find(key); loaded != data.end()) return loaded->second;
        const auto known = originalKeys.find(key);
        if (known == originalKeys.end()) {
            Log::Error("{}: 해당 키를 가진 대상 탐색 실패. key = {}", TypeName(typeid(*this)), key);
            return nullptr;
        }
        const std::string name = known->second;
        _OnLoaded(name, AssetLabelLoader::LoadNow<Source>(label, name));
        return data.at(key);
    }

    /// In the order they were loaded.
    const std::vector<const DATA_TYPE*>& GetAllItems() const { return dataList; }

protected:
    virtual KEY ConvertKey(const std::string& stringKey) = 0;

    virtual void OnLoaded(const std::string& stringKey, const DATA_TYPE* asset) {
        data[ConvertKey(stringKey)] = asset;
        originalKeys[ConvertKey(stringKey)] = stringKey;
        dataList.push_back(asset);
    }

private:
    void _OnLoaded(const std::string& stringKey, const Source& asset) {
        if constexpr (std::is_same_v<Source, DATA_TYPE>) {
            OnLoaded(stringKey, &asset);
        } else {
            OnLoaded(stringKey, asset.Root().template GetComponent<DATA_TYPE>());
        }
    }

    std::string label;
    bool isLazyLoad;
    std::map<KEY, const DATA_TYPE*> data;
    std::map<KEY, std::string> originalKeys;
    std::vector<const DATA_TYPE*> dataList;
};

/// A container whose keys are the assets' names, in any letter case.
template <class DATA_TYPE, class Source = DATA_TYPE>
class StringKeyContainer : public AssetDataContainer<std::string, DATA_TYPE, Source> {
    using Base = AssetDataContainer<std::string, DATA_TYPE, Source>;

public:
    using Base::Base;

    const DATA_TYPE* GetItem(std::string_view originalKey) { return Base::GetItem(GetLowerKey(originalKey)); }

    const std::string& GetLowerKey(std::string_view stringKey) {
        if (const auto cached = _cachedKeys.find(stringKey); cached != _cachedKeys.end()) return cached->second;
        std::string lower(stringKey);
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return _cachedKeys.emplace(stringKey, std::move(lower)).first->second;
    }

private:
    std::string ConvertKey(const std::string& stringKey) override { return GetLowerKey(stringKey); }

    std::map<std::string, std::string, std::less<>> _cachedKeys;
};

/// Templates, each kept as the component `T` of its root; null for one that has none. Give an item to `Instantiate`.
template <class T>
class TemplateStore : public StringKeyContainer<T, Template> {
    using StringKeyContainer<T, Template>::StringKeyContainer;
};

}  // namespace saltpaw
