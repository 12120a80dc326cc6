/*
 * Turns CSV text into JSON in one forward pass. CsvReader consumes its view from the front and
 * counts lines as it goes, and CsvToJson takes the first row as field names and writes each later
 * row as an object. Any fault ends the conversion with a SourceError that names the line where the
 * current row began.
 */
#include "tools/packer/table/CsvTable.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

namespace saltpaw::packer {
namespace {

// Holds a view of the text and a reference to the path, so both must outlive it.
class CsvReader {
public:
    // A byte order mark would otherwise become part of the first column's name.
    CsvReader(std::string_view text, const Path& file) : _rest(text), _file(file) { Skip("\xEF\xBB\xBF"); }

    /// Empty at the end of the text.
    std::vector<std::string> NextRow() {
        while (SkipLineBreak()) continue;
        // A real row has at least one cell, so an empty result can only mean the end.
        if (_rest.empty()) return {};
        // Taken after the blank lines, and kept while quoted cells run over further lines.
        _rowLine = _line;
        std::vector<std::string> cells;
        // A comma promises another cell, so "a,b," gives three cells, the last one empty.
        do {
            cells.push_back(Skip("\"") ? QuotedCell() : PlainCell());
        } while (Skip(","));
        if (!_rest.empty() && !SkipLineBreak()) Fail("a comma must follow a closing quote");
        return cells;
    }

    [[noreturn]] void Fail(std::string_view message) const { throw SourceError(_file, _rowLine, message); }

private:
    bool Skip(std::string_view text) {
        if (!_rest.starts_with(text)) return false;
        Take(text.size());
        return true;
    }

    bool SkipLineBreak() { return Skip("\n") || Skip("\r\n"); }

    // All consumption goes through here, which keeps _line right. substr clamps the count, so the
    // npos of a failed search takes the whole rest.
    std::string_view Take(std::size_t count) {
        const std::string_view taken = _rest.substr(0, count);
        _rest.remove_prefix(taken.size());
        _line += static_cast<int>(std::ranges::count(taken, '\n'));
        return taken;
    }

    std::string PlainCell() { return std::string(Take(_rest.find_first_of(",\r\n"))); }

    // The opening quote is already consumed. For "a""b" the loop takes a, sees two quotes and adds
    // one, takes b, then finds a single quote and returns a"b.
    std::string QuotedCell() {
        std::string cell;
        while (true) {
            cell += Take(_rest.find('"'));
            if (!Skip("\"")) Fail("a quote is never closed");
            if (!Skip("\"")) return cell;
            cell += '"';
        }
    }

    std::string_view _rest;
    const Path& _file;
    int _line = 1;
    int _rowLine = 1;
};

}  // namespace

std::string CsvToJson(std::string_view csv, const Path& file) {
    CsvReader reader(csv, file);
    const std::vector<std::string> fields = reader.NextRow();
    if (fields.empty()) reader.Fail("the row of field names is missing");
    for (const std::string& field : fields) {
        if (field.empty()) reader.Fail("a column has no name");
        if (std::ranges::count(fields, field) > 1) reader.Fail(fmt::format("the column {} appears twice", field));
    }

    std::string rows;
    for (auto cells = reader.NextRow(); !cells.empty(); cells = reader.NextRow()) {
        if (cells.size() != fields.size())
            reader.Fail(fmt::format("the row has {} cells for {} columns", cells.size(), fields.size()));
        nlohmann::ordered_json row;
        for (std::size_t column = 0; column < fields.size(); ++column) row[fields[column]] = cells[column];
        // dump throws on invalid UTF-8. Dumping row by row lets the error name the row.
        try {
            rows += (rows.empty() ? "" : ",") + row.dump();
        } catch (const nlohmann::json::type_error&) {
            reader.Fail("the row is not UTF-8");
        }
    }
    return "[" + rows + "]";
}

}  // namespace saltpaw::packer
