// The real program refuses what it cannot do with a message and a non-zero exit: outputs aimed at a pipe,
// inputs that are missing or of the wrong kind, numbers no run could honour. What it can do despite bad
// bytes in authored content (a dump of texts that are not UTF-8) it does.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/ProgramRun.hpp"
#include "platform/SettingsStore.hpp"

namespace {

namespace fs = std::filesystem;

using ProgramRefusalsTest = ProgramRun;

TEST_F(ProgramRefusalsTest, WhatCannotBeDoneIsRefusedWithAMessage) {
    const std::string pipe = "{dir}/pipe";
    const struct {
        const char* name;
        std::vector<std::string> args;  // "{dir}" stands for the test's folder
        std::string play;               // a play script, when not empty
        int exitCode;
        const char* message;
    } cases[] = {
        {"a screenshot over a pipe", {"--scene", "Sample", "--frames", "2", "--screenshot", pipe}, "", 1,
         "exists and is not a regular file; it is left as it is"},
        {"a play's screenshot over a pipe", {"--scene", "Sample"}, "screenshot " + pipe, 1,
         "exists and is not a regular file; it is left as it is"},
        {"a play's dump over a pipe", {"--scene", "Sample"}, "dump " + pipe, 1,
         "exists and is not a regular file; it is left as it is"},
        {"a missing level file", {"--level-file", "{dir}/no-level.json"}, "", 2, "--level-file: {dir}/no-level.json is not a file"},
        {"a folder as the level file", {"--level-file", "{dir}"}, "", 2, "--level-file: {dir} is not a file"},
        {"a missing resource root", {"--resources", "{dir}/no-root"}, "", 2, "--resources: {dir}/no-root is not a folder"},
        {"a file as the resource root", {"--resources", pipe}, "", 2, "--resources: {dir}/pipe is not a folder"},
        {"a safe area larger than the canvas", {"--safe-area", "1e30,0"}, "", 2, "--safe-area takes TOP,BOTTOM"},
        {"a negative safe area", {"--safe-area", "-5,10"}, "", 2, "--safe-area takes TOP,BOTTOM"},
        {"a run that would never end", {"--seconds", "1e30"}, "", 2, "--seconds needs a number of seconds from 0 to 86400"},
        {"a wait that would never end", {"--scene", "Sample"}, "wait 1e30", 2, "wait takes a number of seconds from 0 to 86400"},
        {"a tap far off the canvas", {"--scene", "Sample"}, "tap 100000,5", 2, "the point 100000,5 is far off the canvas"},
    };
    ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0644), 0);
    const auto expand = [&](std::string text) {
        for (size_t at; (at = text.find("{dir}")) != std::string::npos;) text.replace(at, 5, dir_.string());
        return text;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(dir_ / "err.txt");
        std::vector<std::string> args;
        for (const std::string& arg : c.args) args.push_back(expand(arg));
        if (!c.play.empty()) args.insert(args.end(), {"--play", Script("case.play", expand(c.play)).string()});
        EXPECT_EQ(Run(Game(args)), c.exitCode) << Errors();
        EXPECT_NE(Errors().find(expand(c.message)), std::string::npos) << Errors();
        EXPECT_TRUE(fs::is_fifo(dir_ / "pipe")) << "the pipe is still there";
    }
}

// Pipes where the store and the save belong: the start neither waits on them nor deletes them; the store's
// is moved aside and a new store made, the save's stays and the game goes on from the defaults.
TEST_F(ProgramRefusalsTest, PipesInTheDataFolderNeitherBlockTheStartNorVanish) {
    for (const char* name : {"prefs.sqlite3", "SaveData"}) ASSERT_EQ(::mkfifo((data_ / name).c_str(), 0644), 0);
    const pid_t game = Start(Game({"--scene", "Title", "--seconds", "2"}));
    int status = -1;
    for (int i = 0; i < 300 && status < 0; ++i) {
        if (::waitpid(game, &status, WNOHANG) == 0) status = -1, ::usleep(100'000);
    }
    if (status < 0) {
        ::kill(game, SIGKILL);
        Wait(game);
        FAIL() << "the game still runs after 30 s";
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Errors();
    EXPECT_TRUE(fs::is_regular_file(data_ / "prefs.sqlite3"));
    EXPECT_TRUE(fs::is_fifo(data_ / "prefs.sqlite3.corrupt-1"));
    EXPECT_TRUE(fs::is_fifo(data_ / "SaveData"));
}

// An item table whose names are not UTF-8: the item library shows one, and the play's dump of the screen
// writes the bad bytes as replacement characters instead of ending the game.
TEST_F(ProgramRefusalsTest, ADumpOfTextsThatAreNotUtf8IsWritten) {
    std::ostringstream table;
    table << std::ifstream(std::string(GAME_SOURCE_DIR) + "/assets/csv/ItemDatabase_en.csv").rdbuf();
    std::string text = table.str();
    const size_t shaver = text.find("Shaver");
    ASSERT_NE(shaver, std::string::npos);
    text.replace(shaver, 6, "Sha\xff\xfever");
    fs::create_directories(dir_ / "root" / "csv");
    std::ofstream(dir_ / "root" / "csv" / "ItemDatabase_en.csv", std::ios::binary) << text;
    {
        auto store = SettingsStore::Open(data_ / "prefs.sqlite3");
        store->SetInt("ITEM17", 1);
    }
    const fs::path dump = dir_ / "screen.json";
    const fs::path play = Script("dump.play", "wait 0.5\ntap Thumbnail17\nexpect-active DialogPanel true\ndump " + dump.string() + "\n");
    ASSERT_EQ(Run(Game({"--resources", (dir_ / "root").string(), "--scene", "ItemLibrary", "--play", play.string()})), 0)
        << Errors();
    EXPECT_NE(ReadFile(dump).value_or("").find("Sha\xef\xbf\xbd\xef\xbf\xbdver"), std::string::npos);
}

}  // namespace
