// A Work 1 scene run headless from its start, past the title, with the trace recorded: plays its play
// files (or parts of them) and reads back the progression events and the music it sent.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/GameRun.hpp"
#include "e2e/RunScript.hpp"
#include "platform/App.hpp"
#include "platform/Device.hpp"
#include "platform/Engine.hpp"
#include "platform/Log.hpp"
#include "platform/RunState.hpp"
#include "platform/Trace.hpp"
#include "publisher/AnalyticsJournal.hpp"
#include "shell/GameSetup.hpp"
#include "shell/TempDataFolder.hpp"
#include "work1/Work1Setup.hpp"

class Work1StageRun : public MirvoEditor::GameRun {
protected:
    // The scene with the simulated ad network filling ("fill") or not ("nofill").
    void Start(const std::string& scene, const std::string& ads = "fill") {
        AppOptions options;
        options.headless = true;
        options.scene = scene;
        GameOptions game;
        game.ads = ads;
        MakeGameHooks(game).beforeFirstScene(engine, options);
        std::string errors;
        ASSERT_TRUE(engine.LoadSceneNow(scene, &errors)) << errors;
    }
    std::string Play(const std::string& file, const std::string& part = "") { return RunPlay(engine, file, part, 60 * 60); }
    static bool Traced(const std::string& text) {
        for (const std::string& line : Trace::Recorded())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    // The progression events sent, as "Status name", in order.
    static std::vector<std::string> Progression() {
        std::vector<std::string> events;
        for (const std::string& line : Trace::Recorded()) {
            if (line.find(R"("service":"progression")") == std::string::npos) continue;
            const auto name = line.find(R"("name":")");
            const auto status = line.find(R"("status":")");
            if (name == std::string::npos || status == std::string::npos) continue;
            const std::string n = line.substr(name + 8, line.find('"', name + 8) - name - 8);
            const std::string s = line.substr(status + 10, line.find('"', status + 10) - status - 10);
            events.push_back(s + " " + n);
        }
        return events;
    }
    // The music clips started, in order.
    static std::vector<std::string> MusicPlayed() {
        std::vector<std::string> clips;
        for (const std::string& line : Trace::Recorded()) {
            if (line.find(R"("player":"music","action":"play")") == std::string::npos) continue;
            const auto clip = line.find(R"("clip":")");
            if (clip != std::string::npos) clips.push_back(line.substr(clip + 8, line.find('"', clip + 8) - clip - 8));
        }
        return clips;
    }
};
