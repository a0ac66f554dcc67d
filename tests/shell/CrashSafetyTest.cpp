// Kill -9 during saves: a child process saves the record and writes settings in a loop and is killed at
// random moments; each time the save reads back whole as the old or the new record, the store holds every
// completed write, and the next start leaves no temporary file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/DataFolder.hpp"
#include "platform/Log.hpp"
#include "platform/SettingsStore.hpp"
#include "shell/DataManager.hpp"
#include "shell/SaveData.hpp"

namespace MirvoEditor {
namespace {

namespace fs = std::filesystem;

// Numbers records from `first` on: saves record n, writes the settings of n, then tells the parent n.
[[noreturn]] void SaveForever(const fs::path& folder, int first, int report) {
    Log::SetQuiet(true);
    DataFolder::SetPath(folder);
    auto store = SettingsStore::Open(DataFolder::File("prefs.sqlite3"));
    DataManager manager("SaveData");
    for (int n = first;; ++n) {
        SaveData data;
        data.SetProgress(n);
        manager.SaveSaveData(data);
        store->SetInt("CLEAR", n);
        store->SetString("Vashel_LastDate", "record " + std::to_string(n));
        if (!store->Save() || ReadFile(DataFolder::File("SaveData")) != data.ToJson()) ::_exit(3);
        if (::write(report, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) ::_exit(4);
    }
}

std::vector<std::string> Leftovers(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name != "SaveData" && name != "prefs.sqlite3" && name != "prefs.sqlite3-wal" && name != "prefs.sqlite3-shm" &&
            name != "lock")
            names.push_back(name);
    }
    return names;
}

TEST(CrashSafetyTest, KilledWhileSavingLeavesTheOldOrTheNewRecordAndEveryCompletedWrite) {
    std::string pattern = (fs::temp_directory_path() / "slip-away-kill-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    std::mt19937 random(21);
    int completed = 0;  // the last record the children finished
    Log::SetQuiet(true);
    for (int trial = 0; trial < 60; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe[0]);
            SaveForever(folder, completed + 1, pipe[1]);
        }
        ::close(pipe[1]);
        // Let it finish a few records, then kill it somewhere inside the next ones.
        for (int records = 1 + static_cast<int>(random() % 3), n = 0; records > 0 && ::read(pipe[0], &n, sizeof n) == sizeof n; --records)
            completed = n;
        const timespec pause{0, static_cast<long>(random() % 4'000'000)};
        ::nanosleep(&pause, nullptr);
        ::kill(child, SIGKILL);
        for (int n = 0; ::read(pipe[0], &n, sizeof n) == sizeof n;) completed = n;  // reported before it died
        ::close(pipe[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with " << WEXITSTATUS(status);

        // The next start.
        DataFolder::SetPath(folder);
        ASSERT_TRUE(DataFolder::Claim(nullptr));
        std::vector<std::string> problems;
        const auto bytes = ReadFile(folder / "SaveData");
        ASSERT_TRUE(bytes);
        const SaveData save = SaveData::FromJson(*bytes, problems);
        EXPECT_TRUE(problems.empty()) << *bytes;
        EXPECT_TRUE(save.Progress() == completed || save.Progress() == completed + 1) << save.Progress() << " after " << completed;
        {
            auto store = SettingsStore::Open(folder / "prefs.sqlite3");
            const int clear = store->GetInt("CLEAR");
            EXPECT_TRUE(clear == completed || clear == completed + 1) << clear << " after " << completed;
            EXPECT_EQ(store->GetString("Vashel_LastDate"), "record " + std::to_string(clear));
            completed = std::max({completed, clear, save.Progress()});
        }
        EXPECT_EQ(Leftovers(folder), std::vector<std::string>{}) << "no temporary file and nothing moved aside";
    }
    Log::SetQuiet(false);
    DataFolder::SetPath({});
    fs::remove_all(folder);
}

}  // namespace
}  // namespace MirvoEditor
