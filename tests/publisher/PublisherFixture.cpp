// Shared test set-up for the publisher layer.
#include "PublisherFixture.hpp"


#include <unistd.h>

#include <algorithm>

#include "platform/Audio.hpp"
#include "platform/DataFolder.hpp"
#include "platform/Device.hpp"
#include "platform/Log.hpp"
#include "platform/Time.hpp"
#include "platform/Trace.hpp"
#include "publisher/AnalyticsJournal.hpp"
#include "publisher/AttributionService.hpp"
#include "publisher/CountingService.hpp"
#include "publisher/DesignService.hpp"
#include "publisher/NorvikAndroidAdManager.hpp"
#include "publisher/NorvikTools.hpp"
#include "publisher/NorvikUniversalFunc.hpp"
#include "publisher/PublisherSetup.hpp"
#include "publisher/StaticOnlineParams.hpp"
#include "publisher/VashelAdManager.hpp"
#include "publisher/VashelInterstitialTimer.hpp"
#include "publisher/VashelSDKAdapter.hpp"

// Takes any method name and reports success. The floats are ignored, so a test can check through
// Count that a call was made, but not with which numbers.
bool FakeNativeSdk::CallStatic(std::string_view method, std::initializer_list<float>) {
    calls.emplace_back(method);
    return true;
}

// Questions are recorded like plain calls, so Count covers both kinds. Two names are answered from
// the flags the test sets; any other name gets false.
bool FakeNativeSdk::CallStaticBool(std::string_view method) {
    calls.emplace_back(method);
    if (method == "interactionCached") return interstitialReady;
    if (method == "isRewardVideoCached") return videoReady;
    return false;
}

// The map's transparent comparator lets find take the string_view directly. A key that was not set
// gives the same empty string as a key set to empty text.
std::string FakeNativeSdk::ConfigValueForKey(std::string_view key) {
    const auto it = config.find(key);
    return it == config.end() ? std::string() : it->second;
}

int FakeNativeSdk::Count(std::string_view method) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), method));
}

namespace {
// Each fixture gets its own folder, so parallel test processes never share one.
std::filesystem::path FreshFolder() {
    // The process id separates processes and the counter separates fixtures within one process:
    // the second fixture of process 4120 gets "publisher-test-4120-2".
    static int counter = 0;
    const auto dir = std::filesystem::temp_directory_path() /
                     ("publisher-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    // Process ids are reused, so a run that ended before its destructor may have left a folder of
    // this name; its old files must not reach the new test.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
}  // namespace

PublisherFixture::PublisherFixture() : dataDir(FreshFolder()) {
    RegisterPublisherTypes();
    DataFolder::SetPath(dataDir);
    // Only a raw pointer is handed over; the fixture's unique_ptr keeps ownership of the store.
    run.settings = store.get();
    NorvikNativeSdk::SetCurrent(&sdk);
    // Both clock lambdas read the fixture's members at each call, so a test moves time simply by
    // assigning `clock` or `today`.
    VashelInterstitialTimer::SetClock([this] { return clock; });
    VashelUtils::SetClockForTests([this] { return today; });
    Audio::Get().Resume();
    Log::SetQuiet(true);
    Trace::StartRecording();
}

PublisherFixture::~PublisherFixture() {
    Trace::StopRecording();
    Log::SetQuiet(false);
    // A test may have made another SDK current, as the simulated network does; only the fixture's
    // own is withdrawn here.
    if (NorvikNativeSdk::Current() == &sdk) NorvikNativeSdk::SetCurrent(nullptr);
    // Closed while the data folder is still set and still on disk; the steps below clear the path
    // and delete the folder.
    AnalyticsJournal::Close();
    DataFolder::SetPath({});
    // With an error code, a failed removal is not thrown; an exception leaving a destructor would
    // end the whole test process.
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

void PublisherFixture::EnterGame() { NorvikTools::enterGame(); }

void PublisherFixture::Native(std::string_view method, const std::string& argument) {
    NorvikAndroidAdManager::Instance().SendMessage(method, argument);
}

void PublisherFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(1 / 60.f);
}

std::vector<std::string> PublisherFixture::Logs() const {
    std::vector<std::string> logs;
    for (const auto& line : TraceLines("log")) logs.push_back(line["text"].get<std::string>());
    return logs;
}

bool PublisherFixture::Logged(std::string_view text) const {
    const auto logs = Logs();
    // Compares whole log texts, not parts of them, so a caller has to pass the complete line.
    return std::find(logs.begin(), logs.end(), text) != logs.end();
}

std::vector<std::string> PublisherFixture::Events() const {
    std::vector<std::string> events;
    for (const auto& line : TraceLines("event"))
        events.push_back(line["service"].get<std::string>() + ":" + line["name"].get<std::string>());
    return events;
}

int PublisherFixture::EventCount(std::string_view service, std::string_view name) const {
    const auto events = Events();
    return static_cast<int>(std::count(events.begin(), events.end(), std::string(service) + ":" + std::string(name)));
}
