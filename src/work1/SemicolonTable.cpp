// Reading the semicolon tables.
#include "work1/SemicolonTable.hpp"

// Splits text into rows at line ends and cells at semicolons, with no quoting or escaping.
std::vector<TableRow> ReadSemicolonTable(std::string_view text) {
    std::vector<TableRow> rows;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Starting with one empty cell keeps blank lines as rows, so row numbers match line
        // numbers; "a;;b" gives three cells.
        TableRow& row = rows.emplace_back(1);
        for (char c : line) {
            if (c == ';') row.emplace_back();
            else row.back() += c;
        }
        start = end + 1;
    }
    return rows;
}
