// The base of the end-to-end fixtures: a run of the whole game of its own (every component type registered
// as the program registers them, a data folder, an engine), quiet logs, English, and the trace recorded.
#pragma once
#include <gtest/gtest.h>

#include "GameRunState.hpp"
#include "platform/Device.hpp"
#include "platform/Engine.hpp"
#include "platform/Log.hpp"
#include "platform/RunState.hpp"
#include "platform/Trace.hpp"
#include "publisher/AnalyticsJournal.hpp"
#include "shell/GameSetup.hpp"
#include "shell/TempDataFolder.hpp"
#include "work1/Work1Setup.hpp"

namespace MirvoEditor {

class GameRun : public ::testing::Test {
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

    GameRunState run;  // a new run of the game: clock, device, settings, every run-wide value
    TempDataFolder folder;
    Engine engine;
};

}  // namespace MirvoEditor
