// One owner of run-wide state: a new run starts from nothing, and the run it replaced comes back.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Audio.hpp"
#include "platform/DataFolder.hpp"
#include "platform/Device.hpp"
#include "platform/Engine.hpp"
#include "platform/Resources.hpp"
#include "platform/RunState.hpp"
#include "platform/SettingsStore.hpp"
#include "platform/Time.hpp"
#include "platform/Trace.hpp"
#include "platform/Worker.hpp"

namespace {

// Checks that a RunState becomes the current run when constructed and that the run before it is
// current again once it is destroyed. Each test opens an inner run in a block inside an outer one,
// changes state in both, and looks at the outer state after the block closes. Static calls such as
// Time::time() and Trace::Emit answer for a particular run, so an Engine has to be constructed
// after the RunState it belongs to. Carried is a test's own part of the run state: its default of
// 7 tells a fresh part from the outer run's 9.
struct Carried {
    int value = 7;
};

TEST(RunStateTest, ANewRunStartsFreshAndTheOuterRunComesBackWhenItEnds) {
    RunState outer;
    Engine outerEngine;
    // The outer run gets values that differ from a fresh run's, so anything leaking inwards shows
    // up: 12.5 against 0, 40 against 0, unreachable against reachable.
    Time::time() = 12.5;
    Time::frameCount() = 40;
    Device::SetReachable(false);
    Device::SetLanguageOverride("ko");
    SettingsStore::Current().SetInt("k", 3);
    RunState::Current().Part<Carried>().value = 9;
    Audio::Get().Pause();
    {
        RunState inner;
        EXPECT_EQ(&RunState::Current(), &inner);
        EXPECT_EQ(Engine::TryCurrent(), nullptr) << "the outer run's engine is not this run's";
        EXPECT_EQ(Time::time(), 0.0);
        EXPECT_EQ(Time::frameCount(), 0);
        EXPECT_TRUE(Device::reachable());
        Device::SetLanguageOverride("ja");  // this run's own choice
        EXPECT_EQ(Device::systemLanguage(), SystemLanguage::Japanese);
        // The -1 is the fallback passed in, so getting it back means the key is absent in this
        // run.
        EXPECT_EQ(SettingsStore::Current().GetInt("k", -1), -1);
        EXPECT_EQ(RunState::Current().Part<Carried>().value, 7);
        EXPECT_FALSE(Audio::Get().paused());
        EXPECT_NE(&Resources::Get(), &outer.resources());
        // Declared after inner and therefore destroyed before it, so the engine does not outlive
        // its run.
        Engine innerEngine;
        EXPECT_EQ(&Engine::Current(), &innerEngine);
        EXPECT_EQ(&innerEngine.run(), &inner);
    }
    EXPECT_EQ(&RunState::Current(), &outer);
    EXPECT_EQ(&Engine::Current(), &outerEngine);
    EXPECT_EQ(Time::time(), 12.5);
    EXPECT_FALSE(Device::reachable());
    EXPECT_EQ(Device::systemLanguage(), SystemLanguage::Korean);
    EXPECT_EQ(SettingsStore::Current().GetInt("k", -1), 3);
    EXPECT_EQ(RunState::Current().Part<Carried>().value, 9);
    EXPECT_TRUE(Audio::Get().paused());
}

// Two runs side by side in one process, as tests start them: each has its own trace, data folder and
// resource layout, and a worker's lines reach the trace of the run that started it, whichever run is
// current on the main thread when they come.
TEST(RunStateTest, TwoRunsKeepTheirOwnTraceDataFolderAndResourceLayout) {
    namespace fs = std::filesystem;
    // mkdtemp overwrites the X characters in place, which is why the pattern is a mutable string
    // and is read back as the root afterwards.
    std::string pattern = (fs::temp_directory_path() / "slip-away-runs-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern;
    // Both files are called t.json and hold their folder's name in quotes, so the text loaded for
    // T/t tells which alias was applied.
    for (const char* folder : {"a", "b"}) {
        fs::create_directories(root / folder);
        std::ofstream(root / folder / "t.json") << '"' << folder << '"';
    }
    std::atomic<bool> innerStarted{false};
    // Cuts each line down to the part from "kind" onwards, so the comparison ignores whatever
    // precedes it. A line without that key would make substr throw.
    auto kinds = [](const std::vector<std::string>& lines) {
        std::string found;
        for (const std::string& line : lines) found += line.substr(line.find("\"kind\":")) + "\n";
        return found;
    };

    RunState outer;
    Trace::StartRecording();
    DataFolder::SetPath(root / "outer");
    ASSERT_TRUE(DataFolder::Claim(nullptr));
    Resources::Get().AddRootFront(root);
    Resources::Get().SetAliases({{"T/", "a/"}});
    // Held in an optional so that the test can end the worker at a chosen moment, inside the inner
    // run's block.
    std::optional<Worker> late;
    late.emplace([&] {
        while (!innerStarted) std::this_thread::yield();
        Trace::Emit("late", {});
    });
    {
        RunState inner;
        EXPECT_FALSE(Trace::Enabled()) << "the outer run's recording is not this run's";
        Trace::StartRecording();
        // Set only once the inner run is current and recording, so a line sent to the wrong trace
        // would be caught there.
        innerStarted = true;
        late.reset();  // the outer run's worker has written while this run is current here
        DataFolder::SetPath(root / "outer");
        std::string error;
        EXPECT_FALSE(DataFolder::Claim(&error)) << "the outer run holds the folder";
        EXPECT_NE(error.find("another game is running"), std::string::npos) << error;
        DataFolder::SetPath(root / "inner");
        // The atomic write itself emits a "file" line with the path relative to the data folder,
        // which is the single line expected in this run's trace below.
        ASSERT_TRUE(WriteFileAtomic(DataFolder::File("note"), "x", nullptr));
        Resources::Get().AddRootFront(root);
        Resources::Get().SetAliases({{"T/", "b/"}});
        EXPECT_EQ(Resources::Get().LoadText("T/t", ResourceKind::Data), "\"b\"");
        EXPECT_EQ(kinds(Trace::Recorded()), "\"kind\":\"file\",\"path\":\"note\"}\n");
    }
    EXPECT_EQ(DataFolder::Path(), root / "outer");
    EXPECT_TRUE(fs::exists(root / "inner" / "note"));
    EXPECT_FALSE(fs::exists(root / "outer" / "note"));
    EXPECT_EQ(Resources::Get().LoadText("T/t", ResourceKind::Data), "\"a\"");
    // The worker's line is here although it was emitted while the inner run was current, and the
    // inner run's "file" line is not.
    EXPECT_EQ(kinds(Trace::Recorded()), "\"kind\":\"late\"}\n");
    fs::remove_all(root);
}

}  // namespace
