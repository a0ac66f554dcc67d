// Reading the language table line by line.
#include "shell/TableDataManager.hpp"

#include "platform/Log.hpp"
#include "platform/Resources.hpp"

// Fills the ID-keyed language table from a text resource and answers lookups from it. Loading
// hands the whole text to the line parser, which replaces the previous contents, so lookups find
// nothing until a load has run.
bool DataManager::LoadAllDatas() {
    const auto text = Resources::Get().LoadText(kLanguagePath, ResourceKind::Text);
    if (!text) {
        Log::Error(std::string(kLanguagePath) + ": not found");
        return false;
    }
    return LoadLanguages(*text, kLanguagePath);
}

bool DataManager::LoadLanguages(std::string_view text, std::string_view file) {
    // Cleared first, so a reload replaces the table; record pointers handed out by
    // Get_LanguageById earlier no longer hold after this.
    LanguageDict.clear();
    int lineNumber = 0;
    // The <= lets a text ending in a newline yield one last empty line, which is skipped below;
    // without that newline, start ends one past the size and the loop stops.
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Header and blank lines are counted before being skipped, so the number in an error
        // matches the line in the file.
        if (lineNumber <= DATALINE || line.empty()) continue;
        Language record;
        record.ReadData(line);
        if (!LanguageDict.emplace(record.ID, record).second) {
            Log::Error(std::string(file) + ", line " + std::to_string(lineNumber) + ": the ID \"" + record.ID +
                       "\" is already in the table");
            return false;
        }
    }
    return true;
}

const Language* DataManager::Get_LanguageById(std::string_view _id) const {
    const auto found = LanguageDict.find(_id);
    if (found == LanguageDict.end()) {
        Log::Error(std::string(kLanguagePath) + ": no ID \"" + std::string(_id) + "\"");
        return nullptr;
    }
    return &found->second;
}
