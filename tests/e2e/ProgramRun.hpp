// The base of the tests that run the real program: a temporary folder with a data folder in it, play
// scripts written there, and the program started as its own process with its error output kept.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/DataFolder.hpp"
#include "platform/Log.hpp"

class ProgramRun : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "slip-away-program-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        data_ = dir_ / "data";
        std::filesystem::create_directories(data_);
        Log::SetQuiet(true);
    }
    void TearDown() override {
        Log::SetQuiet(false);
        std::filesystem::remove_all(dir_);
    }

    std::filesystem::path Script(const std::string& name, const std::string& text) const {
        const std::filesystem::path file = dir_ / name;
        std::ofstream(file) << text;
        return file;
    }

    // The game headless in English on the test's data folder, then `args`.
    std::vector<std::string> Game(const std::vector<std::string>& args) const {
        std::vector<std::string> command = {std::string(GAME_BINARY_DIR) + "/game", "--headless", "--lang", "en",
                                            "--data-dir", data_.string()};
        command.insert(command.end(), args.begin(), args.end());
        return command;
    }

    // Starts the command with its error output appended to err.txt and its standard output dropped.
    pid_t Start(const std::vector<std::string>& command) const {
        const std::filesystem::path err = dir_ / "err.txt";
        const pid_t child = ::fork();
        if (child == 0) {
            if (!::freopen(err.c_str(), "a", stderr) || !::freopen("/dev/null", "w", stdout)) ::_exit(127);
            std::vector<char*> argv;
            for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        return child;
    }

    // The exit status, or 128 + the signal that ended it.
    static int Wait(pid_t child) {
        int status = 0;
        if (::waitpid(child, &status, 0) != child) return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    int Run(const std::vector<std::string>& command) const { return Wait(Start(command)); }

    std::string Errors() const { return ReadFile(dir_ / "err.txt").value_or(""); }

    std::filesystem::path dir_;
    std::filesystem::path data_;
};
