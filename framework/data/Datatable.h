#pragma once

#include <functional>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Names.h"

namespace saltpaw::Kestrov::DataControl {

/// Fills a row's fields from one JSON object. Numbers may come as text. A cell that is missing or empty leaves its
/// field as it is; one that does not fit throws `DataError`.
class RowReader {
public:
    /// Calls `readRow` for each row of a table's JSON text.
    static void ForEachRow(std::string_view json, const std::function<void(const RowReader&)>& readRow);

    void operator()(std::string_view column, int& field) const;
    void operator()(std::string_view column, float& field) const;
    void operator()(std::string_view column, bool& field) const;
    void operator()(std::string_view column, std::string& field) const;
    void operator()(std::string_view column, std::vector<int>& field) const;
    void operator()(std::string_view column, std::vector<float>& field) const;

    /// By name or by number.
    template <class E>
        requires std::is_enum_v<E>
    void operator()(std::string_view column, E& field) const {
        field = static_cast<E>(ReadEnum(column, static_cast<int>(field), Enumerators<E>()));
    }

private:
    explicit RowReader(const nlohmann::json& row) : _row(row) {}

    int ReadEnum(std::string_view column, int fallback, std::span<const Enumerator> known) const;

    const nlohmann::json& _row;
};

struct IDatatable {
    virtual ~IDatatable() = default;
};

/// The base of every row class. Its table is the asset named like the class without "Datatable".
struct CoreDatatable : IDatatable {
    /// Reads the columns other than "ID".
    virtual void Read(const RowReader& cells) = 0;

    /// Rewrites the table's text before its rows are read.
    virtual std::string ModifyJson(std::string json) const { return json; }

protected:
    /// Gives each of the first `length` rows a list `name`, from its cells name0, name1, ...; empty cells become 0.
    static void JsonModify(std::string_view jsonString, const std::string& name, std::size_t length,
                           nlohmann::json& jArray);

    /// The whole of a `ModifyJson` that folds these list columns.
    static std::string FoldColumns(std::string_view json, std::initializer_list<const char*> names);
};

struct BaseDatatable : CoreDatatable {
    int ID = 0;
};

struct BaseDatatableStringID : CoreDatatable {
    std::string ID;
};

}  // namespace saltpaw::Kestrov::DataControl

namespace saltpaw {
using Kestrov::DataControl::BaseDatatable;
using Kestrov::DataControl::BaseDatatableStringID;
using Kestrov::DataControl::RowReader;
}  // namespace saltpaw
