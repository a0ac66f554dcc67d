// A Work 1 stage loaded headless, played by the play files of tests/e2e, and the progression events it sent.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

class StagePlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        RegisterWork1Types();
        Log::SetQuiet(true);
        Device::SetLanguageOverride("en");
        Trace::StartRecording();
    }
    void TearDown() override {
        Trace::StopRecording();
        AnalyticsJournal::Close();
        Log::SetQuiet(false);
    }
    void Start(const std::string& scene) {
        AppOptions options;
        options.headless = true;
        options.scene = scene;  // a run that starts at the stage, past the title
        MakeGameHooks(GameOptions{}).beforeFirstScene(engine, options);
        std::string errors;
        ASSERT_TRUE(engine.LoadSceneNow(scene, &errors)) << errors;
    }
    std::string Play(const std::string& file, const std::string& part = "") { return RunPlay(engine, file, part, 60 * 60); }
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

    RunState run;  // a fresh run: clock, device, settings, every run-wide value
    TempDataFolder folder;
    Engine engine;
};
