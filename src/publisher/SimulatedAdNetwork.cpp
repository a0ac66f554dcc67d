// The simulated ad network: timed load answers, full-screen shows, enter-game and remote configuration.
#include "publisher/SimulatedAdNetwork.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/DataFolder.hpp"
#include "platform/Device.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/JsonText.hpp"
#include "platform/Log.hpp"
#include "platform/Renderer.hpp"
#include "platform/Time.hpp"
#include "platform/Trace.hpp"
#include "publisher/NativeAd.hpp"
#include "publisher/NorvikAndroidAdManager.hpp"
#include "publisher/NorvikTools.hpp"

namespace {

// Plays the native SDK inside the process: calls arrive by method name, and answers go back as
// named messages to NorvikAndroidAdManager. The answers wait in a queue that Update empties, so a
// caller does not get its answer inside its own call. A load sets the format's cached flag, a show
// spends it and opens an overlay, and the overlay's closing posts the result. Both formats share
// the one overlay slot. The native card stands apart: it has its own handle and sends no messages.
constexpr const char* kRemoteConfigFile = "remote-config.json";

using Format = AdOverlay::Format;

const char* FormatName(Format format) { return format == Format::Interstitial ? "interstitial" : "rewarded"; }

// "load" when a load is answered, "show" when a show starts or fails, "result" when it closes.
void TraceAd(const char* what, const char* format, const char* status) {
    Trace::Emit("ad", {{"what", what}, {"format", format}, {"status", status}});
}

// The receiver is looked up when the message is sent, not when it was posted; with none present
// the message is logged and dropped.
void Send(const std::string& method, const std::string& argument) {
    if (NorvikAndroidAdManager* receiver = NorvikAndroidAdManager::Find()) {
        receiver->SendMessage(method, argument);
    } else {
        Log::Error("SimulatedAdNetwork: no object \"AdObject\" receives the message \"" + method + "\"");
    }
}

}  // namespace

std::optional<SimulatedAdNetwork::Fill> SimulatedAdNetwork::FillFromName(std::string_view name) {
    if (name == "fill") return Fill::Fill;
    if (name == "nofill") return Fill::NoFill;
    if (name == "flaky") return Fill::Flaky;
    return std::nullopt;
}

// The network becomes the current SDK before enterGame runs, so SDK calls made while entering
// already reach it.
SimulatedAdNetwork& SimulatedAdNetwork::Install(const Options& options) {
    Engine& engine = Engine::Current();
    GameObject* object = engine.CreateObject(std::string(kTypeName));
    engine.DontDestroyOnLoad(object);
    auto* network = object->AddComponent<SimulatedAdNetwork>();
    network->options_ = options;
    network->random_.seed(options.seed);
    NorvikNativeSdk::SetCurrent(network);
    // Past the title the SDK enters the game before the first scene starts, so that scene's first
    // analytics events find the services running.
    if (options.enterAtStart) {
        // Set before the call, so a later "initSuccess" is ignored and Update does not enter the
        // game a second time.
        network->entered_ = true;
        NorvikTools::enterGame();
    }
    return *network;
}

void SimulatedAdNetwork::OnDestroy() {
    // A network installed after this one stays current when this one is destroyed.
    if (NorvikNativeSdk::Current() == this) NorvikNativeSdk::SetCurrent(nullptr);
}

// The result tells only whether the method name is known. "showRewardVideo" with no video cached
// still returns true, and the failure follows as a message. The numbers are not used.
bool SimulatedAdNetwork::CallStatic(std::string_view method, std::initializer_list<float>) {
    if (method == "preLoadInteraction") {
        AnswerLoad(Format::Interstitial);
    } else if (method == "preloadRewardAd") {
        AnswerLoad(Format::Rewarded);
    } else if (method == "showInteractionVideoAd") {
        Show(Format::Interstitial);
    } else if (method == "showRewardVideo") {
        Show(Format::Rewarded);
    } else if (method == "showNativeAd") {
        ShowNativeCard();
    } else if (method == "removeNativeAd") {
        RemoveNativeCard();
    } else if (method == "initSuccess") {
        // Only the first report is recorded; -1 stands for "not reported yet".
        if (!entered_ && initSuccessFrame_ < 0) initSuccessFrame_ = Time::frameCount();
    } else {
        Log::Error("SimulatedAdNetwork: the native SDK has no method \"" + std::string(method) + "\"");
        return false;
    }
    return true;
}

void SimulatedAdNetwork::ShowNativeCard() {
    RemoveNativeCard();
    // The SDK gets only the size; like the real one it lays its view over the placeholder the game
    // measured, so the simulation reads that measurement (screen pixels, y from the top).
    const Vec2 screen = Device::screenSize();
    const CanvasView view = CanvasView::Letterbox(static_cast<int>(screen.x), static_cast<int>(screen.y));
    const float x = NativeAd::GetX(), y = NativeAd::GetY(), w = NativeAd::GetWidth(), h = NativeAd::GetHeight();
    const Vec2 topLeft = view.ToCanvas({x, y});
    const Vec2 bottomRight = view.ToCanvas({x + w, y + h});
    // Canvas y grows upwards, so the height is top minus bottom: a top at 300 and a bottom at 200
    // give 100.
    const Vec2 size{bottomRight.x - topLeft.x, topLeft.y - bottomRight.y};
    // A placeholder without a positive size opens nothing, and the previous card is already gone
    // by then.
    if (size.x <= 0 || size.y <= 0) {
        TraceAd("show", "native", "failed");
        return;
    }
    nativeCard_ = AdOverlay::OpenNativeCard({(topLeft.x + bottomRight.x) / 2, (topLeft.y + bottomRight.y) / 2}, size);
    TraceAd("show", "native", "shown");
}

void SimulatedAdNetwork::RemoveNativeCard() {
    // The handle may be empty because the card was destroyed elsewhere; then nothing is destroyed
    // or traced.
    if (GameObject* card = nativeCard_.get()) {
        card->engine().Destroy(card);
        TraceAd("show", "native", "removed");
    }
    nativeCard_.reset();
}

bool SimulatedAdNetwork::CallStaticBool(std::string_view method) {
    if (method == "interactionCached") return interstitialCached_;
    if (method == "isRewardVideoCached") return videoCached_;
    Log::Error("SimulatedAdNetwork: the native SDK has no method \"" + std::string(method) + "\"");
    return false;
}

bool SimulatedAdNetwork::Fills() {
    switch (options_.fill) {
        case Fill::Fill: return true;
        case Fill::NoFill: return false;
        // The lowest bit of one draw decides: 6 fills, 7 does not. Only this mode advances the
        // random source.
        case Fill::Flaky: return (random_() & 1u) == 0;
    }
    return false;
}

void SimulatedAdNetwork::AnswerLoad(Format format) {
    // The cached flag is read when the answer falls due, not when the load is asked for. If two
    // loads are waiting and the first fills, the second also reports filled.
    Post(kLoadSeconds, [this, format] {
        // An advertisement already waiting stays; otherwise the network fills or not.
        bool& cached = format == Format::Interstitial ? interstitialCached_ : videoCached_;
        // No draw is made while an advertisement is waiting, so an extra load then leaves the
        // flaky sequence unchanged.
        if (!cached) cached = Fills();
        TraceAd("load", FormatName(format), cached ? "filled" : "no fill");
        if (format == Format::Interstitial) {
            Send(cached ? "NorvikInterstitialAdLoad" : "NorvikInterstitialAdLoadFail", "");
        } else {
            Send(cached ? "NorvikVideoAdLoaded" : "NorvikVideoAdLoadFail", "");
        }
    });
}

void SimulatedAdNetwork::Show(Format format) {
    const bool interstitial = format == Format::Interstitial;
    bool& cached = interstitial ? interstitialCached_ : videoCached_;
    // An open overlay of either format blocks the show; an advertisement already cached is kept
    // for a later try.
    if (overlay_ || !cached) {
        TraceAd("show", FormatName(format), "failed");
        PostMessage(0, interstitial ? "NorvikInterstitialAdFailedToPlay" : "NorvikVideoAdPlayFail");
        return;
    }
    // Spent on opening, so the next show needs a new load even if this video is left early.
    cached = false;
    AdOverlay::Listener listener;
    listener.clicked = [this, interstitial] {
        PostMessage(0, interstitial ? "NorvikInterstitialAdClick" : "NorvikVideoAdPlayClicked");
    };
    listener.closed = [this, format](bool watchedToEnd) { Closed(format, watchedToEnd); };
    // The pointer is cleared only by the closed callback; until that runs, further shows fail.
    overlay_ = &AdOverlay::Open(format, options_.autoClose, std::move(listener));
    TraceAd("show", FormatName(format), "shown");
    PostMessage(0, interstitial ? "NorvikInterstitialAdShow" : "NorvikVideoAdPlayStart");
}

void SimulatedAdNetwork::Closed(Format format, bool watchedToEnd) {
    overlay_ = nullptr;
    if (format == Format::Interstitial) {
        TraceAd("result", "interstitial", "closed");
        PostMessage(0, "NorvikInterstitialAdClose");
        return;
    }
    TraceAd("result", "rewarded", watchedToEnd ? "rewarded" : "not rewarded");
    // A video watched to the end sends end, reward and closed in that order; one left early sends
    // only closed, with "False". Equal due times keep their posting order in RunDue.
    if (watchedToEnd) {
        PostMessage(0, "NorvikVideoAdPlayEnd");
        PostMessage(0, "NorvikVideoAdDidRewardedSuccess");
    }
    PostMessage(0, "NorvikVideoAdPlayClosed", watchedToEnd ? "True" : "False");
}

// Due times are in game time: a 0.5 second delay posted at 12.0 falls due at 12.5.
void SimulatedAdNetwork::Post(float delay, std::function<void()> action) {
    pending_.push_back({Time::time() + delay, std::move(action)});
}

void SimulatedAdNetwork::PostMessage(float delay, std::string method, std::string argument) {
    Post(delay, [method = std::move(method), argument = std::move(argument)] { Send(method, argument); });
}

void SimulatedAdNetwork::RunDue() {
    // Take what is due first: running it may post more.
    std::vector<Pending> due;
    // Due entries move to the front and the iterator marks the first one that has to wait. At
    // 12.6, entries due at 12.5, 13.0 and 12.2 leave 13.0 behind, and the sort below then runs
    // 12.2 before 12.5.
    auto notDue = std::stable_partition(pending_.begin(), pending_.end(),
                                        [](const Pending& p) { return p.due <= Time::time() + 1e-9; });
    std::move(pending_.begin(), notDue, std::back_inserter(due));
    // Erased before any action runs, since an action that posts can reallocate pending_. What it
    // posts waits for the next update, even with no delay.
    pending_.erase(pending_.begin(), notDue);
    std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) { return a.due < b.due; });
    for (const Pending& p : due) p.action();
}

void SimulatedAdNetwork::Update() {
    // The title reports start-up and the SDK answers on the next frame.
    if (!entered_ && initSuccessFrame_ >= 0 && Time::frameCount() > initSuccessFrame_) {
        entered_ = true;
        NorvikTools::enterGame();
    }
    RunDue();
}

std::string SimulatedAdNetwork::ConfigValueForKey(std::string_view key) {
    // The file is read at the first question and kept, so later edits to it are not seen by this
    // network.
    if (!remoteConfig_) ReadRemoteConfig();
    const auto it = remoteConfig_->find(key);
    // An absent key and a key with an empty value both give an empty string.
    return it == remoteConfig_->end() ? std::string() : it->second;
}

void SimulatedAdNetwork::ReadRemoteConfig() {
    // Created before reading, so a missing or broken file also counts as read and is not opened
    // again for each key.
    remoteConfig_.emplace();
    const std::filesystem::path file = DataFolder::File(kRemoteConfigFile);
    const auto text = ReadFile(file);
    // The file is optional: without it the map stays empty and nothing is logged.
    if (!text) return;
    nlohmann::json document;
    std::string parseError;
    if (!ParseJsonText(*text, document, parseError) || !document.is_object()) {
        Log::Error(file.string() + ": not a JSON object of keys and values; the remote configuration is empty");
        return;
    }
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            remoteConfig_->emplace(key, value.get<std::string>());
        } else if (value.is_number()) {
            // Numbers are kept as their JSON text, so 30 becomes "30" and callers deal with
            // strings alone.
            remoteConfig_->emplace(key, value.dump());
        } else {
            // A boolean, null, array or object costs only its own key; the other entries are still
            // taken.
            Log::Error(file.string() + ": the value of \"" + key + "\" must be a string or a number; ignored");
        }
    }
}
