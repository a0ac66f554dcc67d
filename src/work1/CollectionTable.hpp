// The collections' per-language tables ("CSV/PictureDatabase_en", "CSV/ItemDatabase_ko" …) and their keys.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "work1/SemicolonTable.hpp"

// The table's rows; empty, with an error naming the table, when it is missing.
std::vector<TableRow> LoadCollectionTable(std::string_view owner, const std::string& tableName);
// Field `index` of row `row`; empty, with an error naming the table, row and field, when it has none.
std::string CollectionCell(const std::vector<TableRow>& rows, size_t row, size_t index, std::string_view tableName);
// Whether the collection key ("PICTURE5", "ITEM26") holds any value other than 0.
bool Collected(const std::string& key);
