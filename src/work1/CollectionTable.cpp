// The collections' tables and keys.
#include "work1/CollectionTable.hpp"

#include "platform/Log.hpp"
#include "platform/Resources.hpp"
#include "platform/SettingsStore.hpp"

// Loads semicolon tables from the CSV resources and reads single cells and collection flags,
// logging a missing table or cell and returning an empty value.
std::vector<TableRow> LoadCollectionTable(std::string_view owner, const std::string& tableName) {
    const auto text = Resources::Get().LoadText("CSV/" + tableName, ResourceKind::Text);
    if (!text) {
        Log::Error(std::string(owner) + ": no table \"CSV/" + tableName + "\"");
        return {};
    }
    return ReadSemicolonTable(*text);
}

std::string CollectionCell(const std::vector<TableRow>& rows, size_t row, size_t index, std::string_view tableName) {
    // Rows may differ in length, so the field is checked against its own row, after the row test
    // has made rows[row] valid.
    if (row < rows.size() && index < rows[row].size()) return rows[row][index];
    Log::Error("CSV/" + std::string(tableName) + " has no field " + std::to_string(index) + " in row " +
               std::to_string(row));
    return "";
}

bool Collected(const std::string& key) { return SettingsStore::Current().GetInt(key, 0) != 0; }
