// The save file with its damage handling, the game data asset and the language profile.
#include "shell/DataManager.hpp"

#include <optional>
#include <system_error>
#include <vector>

#include "level/LevelChecker.hpp"
#include "level/LevelFile.hpp"
#include "platform/DataFolder.hpp"
#include "platform/Device.hpp"
#include "platform/Log.hpp"
#include "platform/Resources.hpp"
#include "platform/RunState.hpp"
#include "platform/SettingsStore.hpp"
#include "platform/Worker.hpp"
#include "shell/GameDataFile.hpp"

namespace fs = std::filesystem;

namespace MirvoEditor {

namespace {

void LogFindings(const ContentFindings& findings) {
    for (const auto& finding : findings) {
        if (finding.IsError()) Log::Error(finding.Describe());
        else Log::Info(finding.Describe());
    }
}

// Where the damaged bytes are kept: the first "SaveData.damaged-<n>" that already holds them (kept at an
// earlier start, the file unchanged since), else the first free one. A name that cannot be looked at (too
// long, say) is taken as free: writing the copy then fails and says why.
struct CopyPlace {
    fs::path path;
    bool kept = false;
};

CopyPlace PlaceForCopy(const fs::path& file, const std::string& bytes) {
    for (int n = 1;; ++n) {
        fs::path copy = file;
        copy += ".damaged-" + std::to_string(n);
        std::error_code ec;
        if (!fs::exists(copy, ec)) return {copy, false};
        if (fs::file_size(copy, ec) == bytes.size() && !ec && ReadFile(copy) == bytes) return {copy, true};
    }
}

}  // namespace

DataManager::DataManager(std::string_view fileName) : _saveDataPath(DataFolder::File(fileName)) {}

bool DataManager::KeepAside(const std::string& bytes) {
    const CopyPlace place = PlaceForCopy(_saveDataPath, bytes);
    if (place.kept) {
        Log::Error("the damaged save file " + _saveDataPath.string() + " is already kept as " + place.path.string());
        return true;
    }
    const fs::path& copy = place.path;
    std::string error;
    if (!WriteFileAtomic(copy, bytes, &error)) {
        Log::Error("cannot keep a copy of the damaged save file " + _saveDataPath.string() + ": " + error +
                   "; the save file is left as it is until a copy can be made");
        return false;
    }
    Log::Error("kept a copy of the damaged save file " + _saveDataPath.string() + " as " + copy.string());
    return true;
}

void DataManager::SaveSaveData(const SaveData& data) {
    if (keepAsidePending_) {
        const auto bytes = ReadFile(_saveDataPath);
        if (!bytes || !KeepAside(*bytes)) {
            Log::Error("the save was not written: " + _saveDataPath.string() +
                       " holds a damaged file of which no copy could be kept");
            return;
        }
        keepAsidePending_ = false;
    }
    std::string error;
    if (!WriteFileAtomic(_saveDataPath, data.ToJson(), &error)) Log::Error("the save was not written: " + error);
}

SaveData DataManager::LoadSaveData() {
    std::error_code ec;
    if (!fs::exists(_saveDataPath, ec)) return SaveData();
    const auto bytes = ReadFile(_saveDataPath);
    if (!bytes) {
        // A folder or a file without read permission: writing over it could lose it, so saves wait until
        // it can be read and kept.
        Log::Error("the save file " + _saveDataPath.string() + " cannot be read; the game goes on from the defaults");
        keepAsidePending_ = true;
        return SaveData();
    }
    std::vector<std::string> problems;
    SaveData data = SaveData::FromJson(*bytes, problems);
    if (problems.empty()) return data;

    std::string list;
    for (const auto& problem : problems) list += (list.empty() ? "" : "; ") + problem;
    Log::Error("the save file " + _saveDataPath.string() + " is damaged (" + list +
               "); the game goes on from the keys that could be read and defaults for the rest");
    keepAsidePending_ = !KeepAside(*bytes);
    return data;
}

void DataManager::ClearSaveData(SaveData& data) {
    SettingsStore& store = SettingsStore::Current();
    store.DeleteAll();
    store.Save();
    data.Clear();
    SaveSaveData(data);
}

namespace {

// The game data and its problems, read without logging them.
struct GameDataRead {
    fs::path levelFile;
    GameData data;
    ContentFindings findings;
};

GameDataRead ReadGameData(const fs::path& levelFile) {
    GameDataRead read{levelFile, {}, {}};
    if (const auto file = Resources::Get().Find(DataManager::_gameResourcePath, ResourceKind::Data)) {
        read.data = GameDataFile::Load(*file, read.findings);
    } else {
        read.findings.push_back({ContentFinding::Severity::Error, std::string(DataManager::_gameResourcePath), "",
                                 "no game data (gamedata.json) in any resource root"});
    }
    if (!levelFile.empty()) {
        read.data.levelDatas.clear();
        if (auto level = LevelFile::Load(levelFile, read.findings)) {
            LevelChecker::Check(*level, levelFile.string(), read.findings);  // the author sees every mistake at once
            read.data.levelDatas.push_back(std::move(*level));
        }
    }
    return read;
}

// The read started early, until the data manager takes it.
struct EarlyGameData {
    std::optional<GameDataRead> read;
    std::optional<Worker> reader;  // a run that ends before taking it (no window) waits for it
};

EarlyGameData& Early() { return RunState::Current().Part<EarlyGameData>(); }

}  // namespace

void DataManager::StartReadingGameData(const fs::path& levelFile) {
    EarlyGameData& early = Early();
    FinishReadingGameData();
    Resources::Get();  // the run's resources exist before the reader uses them
    early.reader.emplace([&early, levelFile] { early.read = ReadGameData(levelFile); });
}

void DataManager::FinishReadingGameData() {
    EarlyGameData& early = Early();
    early.reader.reset();
}

GameData DataManager::LoadGameData(const fs::path& levelFile) {
    FinishReadingGameData();
    std::optional<GameDataRead>& early = Early().read;
    GameDataRead read = early && early->levelFile == levelFile ? std::move(*early) : ReadGameData(levelFile);
    early.reset();
    LogFindings(read.findings);
    return std::move(read.data);
}

PlayerProfileData DataManager::LoadPlayerData() { return PlayerProfileData(Device::systemLanguage()); }

}  // namespace MirvoEditor

