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
#include "TraceLines.hpp"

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
    // The progression events sent, as "Status name", in order.
    static std::vector<std::string> Progression() {
        std::vector<std::string> events;
        for (const auto& line : TraceLines("event"))
            if (line["service"] == "progression")
                events.push_back(line["status"].get<std::string>() + " " + line["name"].get<std::string>());
        return events;
    }
    // The music clips started, in order.
    static std::vector<std::string> MusicPlayed() {
        std::vector<std::string> clips;
        for (const auto& line : TraceLines("sound"))
            if (line["player"] == "music" && line["action"] == "play") clips.push_back(line["clip"]);
        return clips;
    }
};
