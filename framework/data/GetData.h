#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/app/Log.h"
#include "engine/app/PerApp.h"
#include "framework/data/BytesController.h"
#include "framework/data/Datatable.h"

namespace saltpaw::Kestrov::DataControl {

/// Hashes an id; a string one also as a `std::string_view`, so that a look-up makes no string.
struct IdHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view id) const { return std::hash<std::string_view>()(id); }
    std::size_t operator()(int id) const { return std::hash<int>()(id); }
};

template <class TKey, class TValue>
using IdMap = std::unordered_map<TKey, TValue, IdHash, std::equal_to<>>;

/// The rows of one table. A table in which an id repeats is filed in groups, and answers only grouped look-ups. A
/// look-up is one probe of a hash map; `DataList` keeps the table's order, and so does each group.
template <class TKey, class TData>
class DataContainer {
public:
    using Groups = IdMap<TKey, std::vector<TData>>;

    static DataContainer& Current() { return PerApp<DataContainer>(); }

    /// Adds the rows of a table file. Throws `DataError`, and then adds none.
    void LoadData(ByteView bytesData) { LoadJson(Zent::BytesController::DecompressFile(bytesData)); }

    void LoadJson(std::string json) {
        std::vector<TData> rows;
        RowReader::ForEachRow(TData().ModifyJson(std::move(json)), [&](const RowReader& cells) {
            TData& row = rows.emplace_back();
            cells("ID", row.ID);
            row.Read(cells);
        });
        _dataList.insert(_dataList.end(), rows.begin(), rows.end());

        _dataMap.clear();
        _dataMultMap.clear();
        _dataMap.reserve(_dataList.size());
        for (const TData& row : _dataList) _dataMap.emplace(row.ID, row);
        if (_dataMap.size() == _dataList.size()) return;
        _dataMap.clear();
        for (const TData& row : _dataList) _dataMultMap[row.ID].push_back(row);
    }

    const std::vector<TData>& DataList() const { return _dataList; }
    const IdMap<TKey, TData>& DataMap() const { return _dataMap; }
    const Groups& DataMultMap() const { return _dataMultMap; }
    bool IsDataMultMap() const { return !_dataMultMap.empty(); }

private:
    std::vector<TData> _dataList;
    IdMap<TKey, TData> _dataMap;
    Groups _dataMultMap;
};

template <class TData>
using ContainerOf = DataContainer<decltype(TData::ID), TData>;

/// Looks rows up. What is missing is never an error: it reads as a default row, whose id is 0 or empty, or as an empty
/// list. The rows stay where they are for the whole run.
template <class TData>
class GetData {
    static constexpr bool kHasIntID = std::is_base_of_v<BaseDatatable, TData>;
    using Key = std::conditional_t<kHasIntID, int, std::string_view>;

public:
    /// In file order.
    static const std::vector<TData>& FindAll() { return Table().DataList(); }

    static const TData& Find(Key id) {
        static const TData kDefault{};
        if (Table().IsDataMultMap()) Log::Error("This type has Multiple IDs. use FindGroup");
        const auto row = Table().DataMap().find(id);
        return row == Table().DataMap().end() ? kDefault : row->second;
    }

    static const std::vector<TData>& FindGroup(Key id) {
        static const std::vector<TData> kNone;
        const auto& groups = Groups();
        const auto group = groups.find(id);
        return group == groups.end() ? kNone : group->second;
    }

    static const auto& FindIntIDGroupAll()
        requires kHasIntID
    {
        return Groups();
    }

    static const auto& FindStringIDGroupAll()
        requires(!kHasIntID)
    {
        return Groups();
    }

private:
    static const ContainerOf<TData>& Table() { return ContainerOf<TData>::Current(); }

    static const typename ContainerOf<TData>::Groups& Groups() {
        if (!Table().IsDataMultMap()) Log::Error("This type has not Multiple IDs. use Find");
        return Table().DataMultMap();
    }
};

}  // namespace saltpaw::Kestrov::DataControl

namespace saltpaw {
using Kestrov::DataControl::ContainerOf;
using Kestrov::DataControl::GetData;
}  // namespace saltpaw
