// The real program on a data folder: what a screen stores is there after the game exits and starts again,
// a second game on the same folder refuses to run and changes nothing, and a game killed during the Work 1
// ending's writes leaves the store whole.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/ProgramRun.hpp"
#include "e2e/RunScript.hpp"
#include "platform/SettingsStore.hpp"

namespace {

namespace fs = std::filesystem;

class LastingWritesTest : public ProgramRun {
protected:
    void Seed(const std::vector<std::pair<std::string, int>>& values) {
        auto store = SettingsStore::Open(data_ / "prefs.sqlite3");
        for (const auto& [key, value] : values) store->SetInt(key, value);
        store->Save();
    }

    std::vector<std::string> Command(const std::string& scene, const fs::path& play) const {
        return Game({"--scene", scene, "--play", play.string()});
    }
};

// Each screen stores its keys and the player quits; the next start reads them back.
TEST_F(LastingWritesTest, WhatAScreenStoresIsThereAtTheNextStart) {
    const struct {
        const char* name;
        std::vector<std::pair<std::string, int>> before;
        const char* scene;
        std::string play;
        std::vector<std::pair<std::string, int>> after;
    } cases[] = {
        {"the Work 1 ending's to be continued", {{"CLEAR", 23}}, "End", ReadFile(PlayPath("work1_frame_ending.play")).value(),
         {{"CLEAR", 24}, {"ITEM_NEW", 1}, {"ITEM26", 1}}},
        {"the picture library opened from the footer", {{"CLEAR", 5}, {"PIC_NEW", 1}, {"ITEM_NEW", 1}}, "StageSelect",
         "wait 0.5\ntap AlbumBtn\nwait-scene PictureLibrary\n", {{"PIC_NEW", 0}, {"ITEM_NEW", 1}}},
        {"the item library opened from the footer", {{"CLEAR", 5}, {"PIC_NEW", 1}, {"ITEM_NEW", 1}}, "StageSelect",
         "wait 0.5\ntap ItemsBtn\nwait-scene ItemLibrary\n", {{"ITEM_NEW", 0}, {"PIC_NEW", 1}}},
        {"the Work 1 opening's first viewing", {}, "Opening", "wait 1\n", {{"FirstOpen", 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data_);
        fs::create_directories(data_);
        Seed(c.before);
        ASSERT_EQ(Run(Command(c.scene, Script("first.play", c.play))), 0) << Errors();
        std::string check;
        for (const auto& [key, value] : c.after) check += "expect-pref " + key + " " + std::to_string(value) + "\n";
        EXPECT_EQ(Run(Command("Sample", Script("check.play", check))), 0) << Errors();
    }
}

// One data folder, one running game: the second start says so and exits without touching the folder (the
// first one's temporary save file stays); once the first has ended, even by kill -9, the next starts.
TEST_F(LastingWritesTest, ASecondGameOnTheSameFolderRefusesToRun) {
    Seed({{"CLEAR", 17}});
    const pid_t first = Start(Command("Sample", Script("long.play", "wait 80000\n")));
    for (int i = 0; i < 1000 && !fs::exists(data_ / "lock"); ++i) ::usleep(10'000);
    ::usleep(50'000);  // past its claim
    const fs::path inFlight = data_ / ".SaveData.tmp-Ab12Cd";
    std::ofstream(inFlight) << R"({"_progress":9)";

    EXPECT_EQ(Run(Command("Stage16", Script("second.play", "wait 0.5\n"))), 2);
    const std::string errors = Errors();
    EXPECT_NE(errors.find("another game is running on the data folder " + data_.string()), std::string::npos) << errors;
    EXPECT_TRUE(fs::exists(inFlight));
    EXPECT_EQ(SettingsStore::Open(data_ / "prefs.sqlite3")->GetInt("CLEAR"), 17);

    ::kill(first, SIGKILL);
    EXPECT_EQ(Wait(first), 128 + SIGKILL);
    EXPECT_EQ(Run(Command("Sample", Script("after.play", "expect-pref CLEAR 17\n"))), 0) << Errors();
    EXPECT_FALSE(fs::exists(inFlight)) << "the start that holds the folder removes what a killed write left";
}

// Killed at moments around the ending's to be continued: the next start finds the store whole, with either
// none of the ending's keys or all of them.
TEST_F(LastingWritesTest, KilledDuringTheEndingsWritesLeavesAllOrNothing) {
    const fs::path script = Script("ending.play", ReadFile(PlayPath("work1_frame_ending.play")).value());
    const fs::path trace = dir_ / "trace.jsonl";
    bool sawEnded = false;
    for (const int delayMicroseconds : {0, 1000, 50'000}) {
        SCOPED_TRACE("killed " + std::to_string(delayMicroseconds) + " us after the write is traced");
        fs::remove_all(data_);
        fs::create_directories(data_);
        fs::remove(trace);
        Seed({{"CLEAR", 23}});
        std::vector<std::string> command = Command("End", script);
        command.insert(command.end(), {"--trace", trace.string()});
        const pid_t game = Start(command);
        // The trace is written line by line, each write as it happens, before the frame's save; the tap on the
        // button comes some 22 game seconds in.
        for (int i = 0; i < 5000 && ReadFile(trace).value_or("").find(R"("key":"CLEAR","value":24)") == std::string::npos; ++i)
            ::usleep(2'000);
        ::usleep(static_cast<useconds_t>(delayMicroseconds));
        ::kill(game, SIGKILL);
        Wait(game);

        auto store = SettingsStore::Open(data_ / "prefs.sqlite3");
        const bool ended = store->GetInt("CLEAR") == 24;
        EXPECT_EQ(store->GetInt("CLEAR"), ended ? 24 : 23);
        EXPECT_EQ(store->GetInt("ITEM26"), ended ? 1 : 0);
        EXPECT_EQ(store->GetInt("ITEM_NEW"), ended ? 1 : 0);
        sawEnded = sawEnded || ended;
        store.reset();
        for (const auto& entry : fs::directory_iterator(data_))
            EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
    }
    EXPECT_TRUE(sawEnded) << "no run got as far as the ending's writes";
}

}  // namespace
