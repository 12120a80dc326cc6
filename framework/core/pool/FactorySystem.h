#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/app/Log.h"
#include "engine/core/Names.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Template.h"
#include "framework/core/AssetLabelLoader.h"
#include "framework/core/Pimble.h"
#include "framework/core/pool/Factory.h"

namespace saltpaw::FactorySystem {

/// One pool for each template of an asset label, keyed by an id made from the template's key. An id without a pool is
/// logged, and served by the first pool. `TemplateType` need only be complete where objects are taken.
template <class TemplateType, class ID>
class FactorySystem {
public:
    using Key = std::conditional_t<std::is_same_v<ID, std::string>, std::string_view, ID>;

    virtual ~FactorySystem() = default;

    virtual const std::string& Label() const = 0;

    /// Ends when every pool has been made, with its copies under `parent`.
    Task<> Initialize(Ref<Transform> parent) {
        factoryManager = parent;
        if (IsLazy()) {
            co_await AssetLabelLoader::LazyLoad<Template>(
                Label(), [this](const std::string& key) { _templateKeys[TranslateStringKeyToID(key)] = key; });
            co_return;
        }
        co_await AssetLabelLoader::Load<Template>(
            Label(), [this](const std::string& key, const Template& source) { OnLoadCompleted(key, source); });
        if (factories.IsEmpty()) {
            Log::Error("{}: label(={})에 정의된 항목이 없어 factory를 생성하지 않았습니다.", ClassName(), Label());
        }
    }

    /// Never null: with no pool at all it is a bare object that carries the component, and the unknown id is logged a
    /// second time, since nothing stands in for it.
    TemplateType* GetObject(Key id) {
        if (Factory* pool = GetFactory(id)) return Take(*pool);
        ReportUnknown(id);
        if constexpr (std::is_default_constructible_v<TemplateType>) {
            return &SceneObject::Create(TypeName<TemplateType>()).template AddComponent<TemplateType>();
        }
        return nullptr;
    }

    /// Null when there is no pool.
    TemplateType* GetDefaultObject() { return DefaultFactory() ? Take(*DefaultFactory()) : nullptr; }
    /// Null, and logged, when there is no pool.
    TemplateType* GetRandomObject() {
        if (!Pimble::detail::CheckNotEmpty(_allKeys.size())) return nullptr;
        return GetObject(Pimble::GetRandomItem(_allKeys));
    }

    bool HasFactory(Key id) const { return factories.Contains(id); }

protected:
    /// A lazy set loads each template when its first object is asked for.
    virtual bool IsLazy() const { return false; }
    virtual ID TranslateStringKeyToID(const std::string& primaryKey) const = 0;

private:
    static TemplateType* Take(Factory& pool) { return static_cast<TemplateType*>(&pool.Get()); }

    static auto Spell(Key id) {
        if constexpr (std::is_enum_v<ID>) {
            return EnumName(id);
        } else {
            return id;
        }
    }

    std::string ClassName() const { return TypeName(typeid(*this)); }
    Factory* DefaultFactory() { return factories.IsEmpty() ? nullptr : factories.begin()->second.get(); }
    void ReportUnknown(Key id) const {
        Log::Error("{}:존재하지 않는 프리팹 ID입니다. id = {}", ClassName(), Spell(id));
    }

    void OnLoadCompleted(const std::string& key, const Template& source) {
        const ID id = TranslateStringKeyToID(key);
        const TemplateType* component = source.Root().GetComponent<TemplateType>();
        if (!component) {
            Log::Error("{}: id={}, 해당 키값의 오브젝트에서 {} 컴포넌트를 찾을 수 없습니다.", ClassName(), Spell(id),
                       TypeName<TemplateType>());
            return;
        }
        auto pool =
            std::make_unique<Factory>(*component, component->PoolSize(), *factoryManager, component->UseDynamicPool());
        factories[id] = std::move(pool);
        _allKeys.push_back(id);
    }

    Factory* GetFactory(Key id) {
        if (const auto* pool = factories.Find(id)) return pool->get();
        if (const std::string* waiting = _templateKeys.Find(id)) {
            const std::string key = *waiting;
            _templateKeys.Remove(id);
            OnLoadCompleted(key, AssetLabelLoader::LoadNow<Template>(Label(), key));
            return GetFactory(id);
        }
        ReportUnknown(id);
        return DefaultFactory();
    }

    Ref<Transform> factoryManager;
    OrderedMap<ID, std::unique_ptr<Factory>> factories;
    OrderedMap<ID, std::string> _templateKeys;
    std::vector<ID> _allKeys;
};

/// The part that the three kinds of key share.
template <class TemplateType, class ID>
class LabelledFactory : public FactorySystem<TemplateType, ID> {
public:
    explicit LabelledFactory(std::string label) : _label(std::move(label)) {}
    const std::string& Label() const override { return _label; }

private:
    std::string _label;
};

/// Throws `ContentError` for a key that is no decimal number.
int ParseTemplateId(const std::string& primaryKey);

template <class TemplateType>
class BaseFactoryInt : public LabelledFactory<TemplateType, int> {
    using LabelledFactory<TemplateType, int>::LabelledFactory;
    int TranslateStringKeyToID(const std::string& primaryKey) const override { return ParseTemplateId(primaryKey); }
};

template <class TemplateType>
class BaseFactoryString : public LabelledFactory<TemplateType, std::string> {
    using LabelledFactory<TemplateType, std::string>::LabelledFactory;
    std::string TranslateStringKeyToID(const std::string& primaryKey) const override { return primaryKey; }
};

template <class TemplateType, class ENUM>
class BaseFactoryEnum : public LabelledFactory<TemplateType, ENUM> {
    using LabelledFactory<TemplateType, ENUM>::LabelledFactory;

    ENUM TranslateStringKeyToID(const std::string& primaryKey) const override {
        if (const auto id = ParseEnum<ENUM>(primaryKey)) return *id;
        throw ContentError("the template \"" + primaryKey + "\" is not named after a " + TypeName<ENUM>());
    }
};

}  // namespace saltpaw::FactorySystem
