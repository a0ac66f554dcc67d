// The Work 1 text tables: one row a line, fields split at every ";" (no quoting, no escaping).
#pragma once
#include <string>
#include <string_view>
#include <vector>

using TableRow = std::vector<std::string>;

// Every line is a row, the first included; a final line feed closes the last line instead of opening an
// empty one, and a carriage return before a line feed is dropped.
std::vector<TableRow> ReadSemicolonTable(std::string_view text);
