// Test kit for the front door and the cut-scenes: the game started headless at a scene of the build with
// a given save record and Work 1 keys, played by scripts, with what it traced.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameRunState.hpp"
#include "e2e/GameRun.hpp"
#include "e2e/RunScript.hpp"
#include "level/LevelManager.hpp"
#include "platform/App.hpp"
#include "platform/Audio.hpp"
#include "platform/DataFolder.hpp"
#include "platform/Device.hpp"
#include "platform/Engine.hpp"
#include "platform/Log.hpp"
#include "platform/Resources.hpp"
#include "platform/RunState.hpp"
#include "platform/SettingsStore.hpp"
#include "platform/Time.hpp"
#include "platform/Trace.hpp"
#include "publisher/AdManager.hpp"
#include "publisher/AnalyticsJournal.hpp"
#include "publisher/SDKManager.hpp"
#include "shell/GameManager.hpp"
#include "shell/GameSetup.hpp"
#include "shell/StageSelectSelectManager.hpp"
#include "shell/TempDataFolder.hpp"
#include "work1/Work1Setup.hpp"
#include "ShippedFileRoot.hpp"
#include "TraceLines.hpp"

namespace MirvoEditor {

// What a player has stored: Work 2 progress and flags, Work 1 "CLEAR" and "FirstOpen".
struct Stored {
    int progress = 0;
    bool openingWatched = false;
    bool st30OpeningWatched = false;
    bool st30EndingWatched = false;
    bool st15EndingWatched = false;
    bool soundOn = true;
    int clear = -1;      // -1: absent
    int firstOpen = -1;  // -1: absent
};

inline std::string SaveRecord(const Stored& s) {
    nlohmann::ordered_json j;
    j["_isFirstTime"] = false;
    j["_isOpeningWatch"] = s.openingWatched;
    j["_isTutorialWatch"] = true;
    j["_isTutorial2Watch"] = true;
    j["_isSt15EndingWatch"] = s.st15EndingWatched;
    j["_isSt30OpeningWatch"] = s.st30OpeningWatched;
    j["_isSt30EndingWatch"] = s.st30EndingWatched;
    j["_isSoundEnabled"] = s.soundOn;
    j["_progress"] = s.progress;
    return j.dump();
}

// A resource root whose game data is the shipped one marked as a prototype.
class PrototypeRoot : public ShippedFileRoot {
public:
    PrototypeRoot() : ShippedFileRoot("gamedata.json", [](nlohmann::json& data) { data["isPrototype"] = true; }) {}
};

class ShellRun : public GameRun {
protected:
    void SetUp() override {
        GameRun::SetUp();
        Audio::Get().Open(true);
    }
    // Starts the game at `scene` (empty: the first scene of the build, the Work 1 title) as `--scene` does.
    void Start(const std::string& scene, const Stored& stored) {
        std::ofstream(folder.path() / "SaveData") << SaveRecord(stored);
        if (stored.clear >= 0) SettingsStore::Current().SetInt("CLEAR", stored.clear);
        if (stored.firstOpen >= 0) SettingsStore::Current().SetInt("FirstOpen", stored.firstOpen);
        AppOptions options;
        options.headless = true;
        options.scene = scene;
        GameOptions game;
        game.ads = "fill";
        MakeGameHooks(game).beforeFirstScene(engine, options);
        std::string errors;
        ASSERT_TRUE(engine.LoadSceneNow(scene.empty() ? engine.buildScenes().front() : scene, &errors)) << errors;
    }
    // Plays a play file of tests/e2e (or one part of it) to its end, at most 60 s of game time; returns its
    // error, empty when it passed.
    std::string Play(const std::string& file, const std::string& part = "") { return RunPlay(engine, file, part, 3600); }

    std::vector<std::string> Scenes() const {
        std::vector<std::string> names;
        for (const auto& line : TraceLines("scene")) names.push_back(line["name"]);
        return names;
    }
    // Events of one service, by name, in order.
    std::vector<std::string> Events(const std::string& service) const {
        std::vector<std::string> names;
        for (const auto& line : TraceLines("event"))
            if (line["service"] == service) names.push_back(line["name"]);
        return names;
    }
    // The Work 1 scenes asked for by name that the build does not have yet.
    std::vector<std::string> MissingScenesAsked() const {
        std::vector<std::string> names;
        const std::string marker = "scene \"";
        for (const auto& line : TraceLines("log")) {
            const std::string text = line["text"];
            if (text.rfind(marker, 0) != 0 || text.find("is not in this build") == std::string::npos) continue;
            names.push_back(text.substr(marker.size(), text.find('"', marker.size()) - marker.size()));
        }
        return names;
    }
    const SaveData& Save() const { return GameManager::Instance()->GetSaveData(); }
    // A further run of the game in the same data folder, current until it ends; in English. Its trace
    // lines go where the test's run records them.
    struct NextRun {
        RunState& before = RunState::Current();
        GameRunState state;
        NextRun() {
            state.trace = before.trace;
            DataFolder::SetPath(before.dataFolder().path);
            Device::SetLanguageOverride("en");
        }
    };
};

}  // namespace MirvoEditor
