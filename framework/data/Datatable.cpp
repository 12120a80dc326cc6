/*
 * Turns a table's JSON text into typed row fields. ForEachRow parses the text, then hands out one
 * RowReader per JSON object; its overloads find a cell, turn it to text and parse that for the
 * field's type. Separately, FoldColumns and JsonModify work on the text beforehand, gathering
 * numbered columns into one array cell that the vector overloads can read. A cell that does not
 * fit ends in a DataError, which stops the whole table.
 */
#include "framework/data/Datatable.h"

#include <fmt/core.h>

#include "framework/data/Json.h"
#include "framework/data/NumberText.h"

namespace saltpaw::Kestrov::DataControl {
namespace {

using nlohmann::json;

// Every row gets every column, so without a bound a small file could ask for any amount of memory.
constexpr std::size_t kMostFoldedCells = 1'000'000;

// An empty array passes and gives a table with no rows.
json ParseTable(std::string_view text) {
    json rows = ParseJson(text);
    if (!rows.is_array() || !std::ranges::all_of(rows, &json::is_object)) throw DataError("expected a list of rows");
    return rows;
}

// A text cell loses its quotes and a number is spelled out, so "5" and 5 take the same path
// through the number parsers.
std::string TextOf(const json& cell) {
    return cell.is_string() ? cell.get<std::string>() : cell.dump();
}

/// Null when the cell is missing or empty.
const json* FindCell(const json& row, std::string_view column) {
    const auto cell = row.find(column);
    if (cell == row.end() || cell->is_null()) return nullptr;
    // Empty text counts as no cell, so the field keeps its default, while 0 and false are real
    // values.
    return cell->is_string() && cell->get_ref<const std::string&>().empty() ? nullptr : &*cell;
}

[[noreturn]] void Reject(std::string_view column, const json& cell) {
    throw DataError(fmt::format("the column {} cannot hold {}", column, cell.dump()));
}

template <class Number>
Number NumberOf(std::string_view column, const json& cell) {
    std::optional<Number> number;
    // An int field takes whole numbers only: a cell of 3.0 is dumped as "3.0", which ParseInt
    // refuses.
    if constexpr (std::is_same_v<Number, int>) {
        number = ParseInt(TextOf(cell));
    } else {
        number = ParseFloat(TextOf(cell));
    }
    if (!number) Reject(column, cell);
    return *number;
}

template <class Number>
void ReadList(const json& row, std::string_view column, std::vector<Number>& field) {
    const json* cell = FindCell(row, column);
    if (!cell) return;
    if (!cell->is_array()) Reject(column, *cell);
    // Cleared only once the cell is known to be an array, so the cell replaces a default list
    // rather than adding to it. An empty array therefore empties the field, and a null element is
    // rejected, unlike a null cell.
    field.clear();
    for (const json& element : *cell) field.push_back(NumberOf<Number>(column, element));
}

}  // namespace

// All rows are checked before the first call. The reader refers to a row of the parsed table,
// which is gone when the loop ends, so readRow must not keep it.
void RowReader::ForEachRow(std::string_view text, const std::function<void(const RowReader&)>& readRow) {
    for (const json& row : ParseTable(text)) readRow(RowReader(row));
}

void RowReader::operator()(std::string_view column, int& field) const {
    if (const json* cell = FindCell(_row, column)) field = NumberOf<int>(column, *cell);
}

void RowReader::operator()(std::string_view column, float& field) const {
    if (const json* cell = FindCell(_row, column)) field = NumberOf<float>(column, *cell);
}

void RowReader::operator()(std::string_view column, bool& field) const {
    const json* cell = FindCell(_row, column);
    if (!cell) return;
    std::string text = TextOf(*cell);
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // True, "TRUE" and 1 all give true and 0 gives false; other text, such as "yes", fails as a
    // number and throws.
    field = text == "true" || (text != "false" && NumberOf<int>(column, *cell) != 0);
}

void RowReader::operator()(std::string_view column, std::string& field) const {
    if (const json* cell = FindCell(_row, column)) field = TextOf(*cell);
}

void RowReader::operator()(std::string_view column, std::vector<int>& field) const {
    ReadList(_row, column, field);
}

void RowReader::operator()(std::string_view column, std::vector<float>& field) const {
    ReadList(_row, column, field);
}

// The name is tried first. A number need not belong to a known enumerator, but an unknown name
// throws.
int RowReader::ReadEnum(std::string_view column, int fallback, std::span<const Enumerator> known) const {
    const json* cell = FindCell(_row, column);
    if (!cell) return fallback;
    const auto named = std::ranges::find(known, TextOf(*cell), &Enumerator::name);
    return named != known.end() ? named->value : NumberOf<int>(column, *cell);
}

// The columns are counted once in the raw text, so the lists of all rows have the same length.
// With Cost0 = 5 in one row, and Cost0 = 1 and Cost1 = 7 in the next, they become [5, 0] and [1,
// 7]. The numbering must start at 0 and have no gap.
void CoreDatatable::JsonModify(std::string_view jsonString, const std::string& name, std::size_t length, json& jArray) {
    std::vector<std::string> columns;
    while (jsonString.find(name + std::to_string(columns.size())) != std::string_view::npos) {
        columns.push_back(name + std::to_string(columns.size()));
        // Checked as the columns are found, before any list is built: 1,000 rows may have 1,000
        // columns, and one more throws.
        if (columns.size() * length > kMostFoldedCells) throw DataError("the list " + name + " has too many cells");
    }
    for (std::size_t i = 0; i < length; ++i) {
        // Starts as an array, not null, so that a list without columns still reads as an empty
        // list and not as a missing cell.
        json list = json::array();
        for (const std::string& column : columns) {
            const json* cell = FindCell(jArray.at(i), column);
            list.push_back(cell ? *cell : json(0));
        }
        jArray[i][name] = std::move(list);
    }
}

// Searches the text as it came in, not the rows being changed. The result is text again because
// ForEachRow parses it afresh.
std::string CoreDatatable::FoldColumns(std::string_view text, std::initializer_list<const char*> names) {
    json rows = ParseTable(text);
    for (const char* name : names) JsonModify(text, name, rows.size(), rows);
    return rows.dump();
}

}  // namespace saltpaw::Kestrov::DataControl
