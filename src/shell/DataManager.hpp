// Loading and storing for the game manager: the save file, the authored game data and the language profile.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "shell/GameData.hpp"
#include "shell/PlayerProfileData.hpp"
#include "shell/SaveData.hpp"

namespace MirvoEditor {

class DataManager {
public:
    static constexpr std::string_view _gameResourcePath = "GameData";

    // The save file is `fileName` in the persistent data folder.
    explicit DataManager(std::string_view fileName);

    const std::filesystem::path& saveDataPath() const { return _saveDataPath; }

    // Writes the record whole (compact JSON) through a temporary file and a rename. A damaged file
    // found by LoadSaveData and not yet copied is copied first; while that fails, nothing is written.
    void SaveSaveData(const SaveData& data);
    // The record in the save file, or the defaults when there is none. A file that does not parse or
    // lacks keys is copied aside ("SaveData.damaged-1", …) with an error in the log, and the keys that
    // could be read are kept over the defaults. Never writes the save file itself.
    SaveData LoadSaveData();
    // Deletes every key of the settings store, resets `data` and writes it to the save file.
    void ClearSaveData(SaveData& data);
    // The "GameData" asset, problems logged. With `levelFile`, its level list is that one level, read
    // from the file directly and checked like the content check does.
    // Read by StartReadingGameData for the same level file, it is taken from there.
    GameData LoadGameData(const std::filesystem::path& levelFile = {});
    // Starts reading the game data on a thread of its own (a window run, while the window opens), for
    // LoadGameData to take. Until FinishReadingGameData has returned, nothing else may use the resources.
    static void StartReadingGameData(const std::filesystem::path& levelFile);
    static void FinishReadingGameData();
    // The profile for the device's language.
    PlayerProfileData LoadPlayerData();

private:
    // Copies a damaged save file's bytes next to it; false (logged) when the copy cannot be written.
    bool KeepAside(const std::string& bytes);

    std::filesystem::path _saveDataPath;
    bool keepAsidePending_ = false;  // the save file is damaged and no copy of it exists yet
};

}  // namespace MirvoEditor
