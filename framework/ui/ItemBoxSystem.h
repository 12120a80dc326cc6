#pragma once

#include <functional>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"

namespace saltpaw {

/// A list of copies of one box, made beside it as they are needed and never destroyed.
///
///     hrBuyItemBoxSystem: {baseItem: Panel/Rows/Row}
template <class T>
class ItemBoxSystem {
public:
    using BoxAction = std::function<void(T&)>;

    void Describe(Fields& fields) { fields("baseItem", baseItem); }

    const std::vector<Ref<T>>& Items() const { return _items; }

    /// `onCreate` is called once for each new copy.
    void Initialize(BoxAction onCreate = {}) {
        _onCreate = std::move(onCreate);
        _baseParent = baseItem ? baseItem->GetTransform().Parent() : nullptr;
    }

    /// Makes that many more copies, all active, and leaves the original switched off.
    void GenerateUIItemBox(int count) {
        baseItem->Object().SetActive(true);
        for (int i = 0; i < count; ++i) {
            T& item = Instantiate(*baseItem, _baseParent);
            if (_onCreate) _onCreate(item);
            _items.emplace_back(item);
        }
        baseItem->Object().SetActive(false);
    }

    /// Sees to it that there are `count` copies, and hands those to `onActivate` and the rest to `onDeactivate`.
    /// Showing and hiding them is the callbacks' work.
    void UpdateUIItemBox(int count, const std::function<void(int, T&)>& onActivate, const BoxAction& onDeactivate) {
        if (Count() < count) GenerateUIItemBox(count - Count());
        for (int index = 0; index < Count(); ++index) {
            T& item = *_items[static_cast<std::size_t>(index)];
            if (index < count && onActivate) onActivate(index, item);
            if (index >= count && onDeactivate) onDeactivate(item);
        }
    }

    Ref<T> baseItem;

private:
    int Count() const { return static_cast<int>(_items.size()); }

    std::vector<Ref<T>> _items;
    BoxAction _onCreate;
    Ref<Transform> _baseParent;
};

}  // namespace saltpaw
