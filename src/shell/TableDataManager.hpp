// The table loader of the global namespace (not the save-file DataManager of MirvoEditor): the language
// table "Datas/Language", one Language record per data line, on a lazily made single instance.
#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "shell/Language.hpp"

namespace ExcelTool {

// One instance of T per process, made on first use under a lock.
template <class T>
class Singleton {
public:
    static T& Instance() {
        static std::mutex lock;
        static std::unique_ptr<T> instance;
        const std::lock_guard<std::mutex> guard(lock);
        if (!instance) instance = std::make_unique<T>();
        return *instance;
    }
};

}  // namespace ExcelTool

class DataManager : public ExcelTool::Singleton<DataManager> {
public:
    static constexpr std::string_view kLanguagePath = "Datas/Language";
    static constexpr int DATALINE = 2;  // header lines before the data

    std::map<std::string, Language, std::less<>> LanguageDict;

    // Loads "Datas/Language". False, with an error naming the line, when it is missing or an ID repeats;
    // the table then holds the lines before the fault.
    bool LoadAllDatas();
    // The table from text; `file` names it in messages.
    bool LoadLanguages(std::string_view text, std::string_view file);
    // The record of that ID; null, with an error in the log, when there is none.
    const Language* Get_LanguageById(std::string_view _id) const;
};
