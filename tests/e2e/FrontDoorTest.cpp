// The entry screens and the work select played headless: every route of the four tables reached by a
// play script, the Work 2 title's single tap and its waits, the consent screen's logo per language, the
// work select's lock, and a fresh install through the real program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "LoopbackServer.hpp"
#include "e2e/ShellRun.hpp"
#include "platform/DataFolder.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/TapReaction.hpp"
#include "publisher/AttributionService.hpp"
#include "publisher/NorvikiOSAdManager.hpp"
#include "publisher/StaticOnlineParams.hpp"
#include "shell/TitleManager.hpp"
#include "shell/TitleSceneManager.hpp"

namespace MirvoEditor {
namespace {

namespace fs = std::filesystem;

constexpr const char* kConsentStart = "front_consent_start.play";
constexpr const char* kWork1Title = "front_work1_title.play";
constexpr const char* kWork2TitleTap = "front_work2_title_tap.play";
constexpr const char* kWork1Button = "front_work_select_work1.play";
constexpr const char* kWork2Button = "front_work_select_work2.play";

// One row of the route tables, filled by position, so the order of the fields matters. The two
// defaulted fields come last so that most rows can leave them out. The level number is optional
// because 0 is a real level number; a row without one leaves it unchecked.
struct PlayedRoute {
    const char* name;
    const char* scene;  // where the run starts; "" for the first scene of the build
    Stored stored;
    bool prototype;     // game data marked as a prototype
    const char* play;             // a play file of tests/e2e
    const char* reached;          // the scene loaded last, or the Work 1 scene asked for by name
    bool work1 = false;           // `reached` is a Work 1 scene, asked for by name (some are not built yet)
    std::optional<int> levelNumber = std::nullopt;  // LevelManager::LevelNumber() afterwards
};
// GoogleTest finds this by argument lookup and prints the row's name in failure messages instead
// of the raw bytes of the struct.
void PrintTo(const PlayedRoute& c, std::ostream* os) { *os << c.name; }

// The number of levels in the shipped game data, read from it so that a level added to the list changes no test.
int ShippedLevelCount() {
    // A file that cannot be opened reads as empty input, on which the parser throws, and `at`
    // throws when the list is absent. No count is ever made up.
    std::ifstream file(fs::path(GAME_SOURCE_DIR) / "assets/gamedata.json");
    return static_cast<int>(nlohmann::json::parse(file).at("levelDatas").size());
}
// Computed while the program's globals are initialised, before any test body runs, so the route
// table and the later tests can all use it as a plain number.
const int kLevels = ShippedLevelCount();

// Joins the headless run of ShellRun with GoogleTest's parameter interface, so each row gets a
// fixture of its own and starts from a new run.
class PlayedRouteTest : public ShellRun, public ::testing::WithParamInterface<PlayedRoute> {};

// kLevels: the number of levels in the shipped game data (Work 2 complete).
TEST_P(PlayedRouteTest, ReachesTheTablesDestination) {
    const PlayedRoute& c = GetParam();
    // The optional keeps the prototype data in place from before Start until the end of the test
    // body. Built inside the `if` as a plain local, it would be gone before the run began.
    std::optional<PrototypeRoot> prototype;
    if (c.prototype) prototype.emplace();
    Start(c.scene, c.stored);
    // The Work 2 title waits for the second stack, which only prototype game data starts; its rows
    // without the prototype flag are played with the stack reporting itself ready.
    if (std::string(c.scene) == "TitleScene") SDKManagement::SDKManager::isPrototype() = [] { return true; };
    // A script that stopped halfway leaves the run on some scene in between, so the checks below
    // are reached only after a complete play.
    ASSERT_EQ(Play(c.play), "");
    // A row marked as Work 1 has two ways to pass. If the build has the scene, it must be the one
    // loaded last, as for any other row. If not, the run must still be on its starting scene and
    // the request must have been recorded under the expected name.
    if (c.work1 && !engine.HasScene(c.reached)) {
        EXPECT_EQ(Scenes().back(), Scenes().front()) << "a Work 1 scene that does not exist changes nothing";
        // Stops the test before `back()` is called on an empty list.
        ASSERT_FALSE(MissingScenesAsked().empty());
        EXPECT_EQ(MissingScenesAsked().back(), c.reached);
    } else {
        EXPECT_EQ(Scenes().back(), c.reached);
        // Reaching the right scene is not enough: no request for an unknown scene may have been
        // made on the way.
        EXPECT_TRUE(MissingScenesAsked().empty());
    }
    // This asks whether the row gives a number, not whether the number is nonzero, so the 0 of
    // C_PrototypeUnderWay is compared too.
    if (c.levelNumber) {
        EXPECT_EQ(LevelManager::LevelNumber(), *c.levelNumber);
    }
}

// Keeps the table rows short. The default of -1 stands for a value that is not stored; the work
// select lock test, for instance, writes CLEAR only when it is 0 or more.
Stored P(int progress, bool opening, int clear = -1, int firstOpen = -1) {
    Stored s;
    s.progress = progress;
    s.openingWatched = opening;
    s.clear = clear;
    s.firstOpen = firstOpen;
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Tables, PlayedRouteTest,
    ::testing::Values(
        // A: the consent continuation.
        PlayedRoute{"A_UnderWay", "GDPRScene", P(1, false), false, kConsentStart, "Load", false, 1},
        PlayedRoute{"A_Work1Done", "GDPRScene", P(kLevels, true, 24), false, kConsentStart, "StageSelectSelectScene"},
        PlayedRoute{"A_Work1C23", "GDPRScene", P(kLevels, true, 23), false, kConsentStart, "Stage0", true},
        PlayedRoute{"A_Work1C4", "GDPRScene", P(kLevels, true, 4), false, kConsentStart, "Stage5", true},
        // B: the Work 1 title, the first scene.
        PlayedRoute{"B_UnderWay", "", P(2, false), false, kWork1Title, "Load", false, 2},
        PlayedRoute{"B_FreshOpening", "", P(0, false), false, kWork1Title, "Work2Opening"},
        PlayedRoute{"B_Work1Done", "", P(kLevels, true, 24), false, kWork1Title, "StageSelectSelectScene"},
        PlayedRoute{"B_Work1C23", "", P(kLevels, true, 23), false, kWork1Title, "Stage24", false},
        // C: the Work 2 title.
        PlayedRoute{"C_WatchedUnderWay", "TitleScene", P(1, true), false, kWork2TitleTap, "Load", false, 1},
        PlayedRoute{"C_PrototypeUnderWay", "TitleScene", P(0, false), true, kWork2TitleTap, "Load", false, 0},
        PlayedRoute{"C_WatchedComplete", "TitleScene", P(kLevels, true), false, kWork2TitleTap, "Select"},
        PlayedRoute{"C_PrototypeComplete", "TitleScene", P(kLevels, false), true, kWork2TitleTap, "Select"},
        PlayedRoute{"C_NotWatched", "TitleScene", P(1, false), false, kWork2TitleTap, "Work2Opening"},
        // D: the work select.
        PlayedRoute{"D_Work1FirstOpen", "StageSelectSelectScene", P(kLevels, true, 0), false, kWork1Button, "Opening", true},
        PlayedRoute{"D_Work1Done", "StageSelectSelectScene", P(kLevels, true, 24, 1), false, kWork1Button, "StageSelect", true},
        PlayedRoute{"D_Work1C23", "StageSelectSelectScene", P(kLevels, true, 23, 1), false, kWork1Button, "Stage0", true},
        PlayedRoute{"D_Work1C2", "StageSelectSelectScene", P(0, true, 2, 1), false, kWork1Button, "Stage3", true},
        PlayedRoute{"D_Work2Complete", "StageSelectSelectScene", P(kLevels, true), false, kWork2Button, "Select"},
        PlayedRoute{"D_Work2UnderWay", "StageSelectSelectScene", P(2, true), false, kWork2Button, "Load", false, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// The normal start at the title, with the geolocation service answering: a player in the consent
// countries answers the panel over the title before the route goes on; everyone else is routed as before.
struct NormalStartConsent {
    const char* name;
    const char* answer;  // path on the local service; null: an address where nothing listens; "": as shipped (none)
    int storedBefore;    // "gdpr_accept"; -1 absent
    bool panel;
    int storedAfter;     // while the panel shows, or once routed
};
void PrintTo(const NormalStartConsent& c, std::ostream* os) { *os << c.name; }

class NormalStartConsentTest : public ShellRun, public ::testing::WithParamInterface<NormalStartConsent> {
protected:
    int StoredConsent() const {
        const SettingsStore& store = SettingsStore::Current();
        return store.HasKey("gdpr_accept") ? store.GetInt("gdpr_accept") : -1;
    }
    bool PanelShown() {
        GameObject* panel = engine.Find("GDPRCanvas/Panel");
        return panel && panel->activeInHierarchy();
    }
    // Frames until the look-up (on its own thread, in real time) has its outcome and the title has been
    // up for its two seconds, or the route has gone on.
    void PlayUntilSettled() {
        for (int frame = 0; frame < 20000 && engine.activeSceneName() == "Title"; ++frame) {
            engine.Frame(1 / 60.f);
            if (PanelShown() && Time::time() > 3.0) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    LoopbackServer geolocation;
};

TEST_P(NormalStartConsentTest, PanelBeforeTheRouteOnlyWhereTheLawAsks) {
    const NormalStartConsent& c = GetParam();
    geolocation.Answer("/DE", R"({"status":"success","countryCode":"DE"})");
    geolocation.Answer("/GB", R"({"status":"success","countryCode":"GB"})");
    geolocation.Answer("/JP", R"({"status":"success","countryCode":"JP"})");
    std::optional<ShippedFileRoot> settings;
    const bool shipped = c.answer && !*c.answer;
    if (!shipped)
        settings.emplace("config/settings.json",
                         Setting("consent", "geolocationUrl", c.answer ? geolocation.Url(c.answer) : LoopbackServer::Closed()));
    if (c.storedBefore >= 0) SettingsStore::Current().SetInt("gdpr_accept", c.storedBefore);
    Start("", P(0, false));
    PlayUntilSettled();
    EXPECT_EQ(PanelShown(), c.panel);
    EXPECT_EQ(StoredConsent(), c.storedAfter);
    if (c.panel) {
        EXPECT_EQ(engine.activeSceneName(), "Title") << "no route, and so no level or advertising, before the answer";
        EXPECT_TRUE(Events("design").empty());
        EXPECT_FALSE(SettingsStore::Current().HasKey("Vashel_HasInitTenjinFirst")) << "attribution waits for the answer";
        EXPECT_FALSE(engine.Find("GDPRCanvas/Panel/Window/RefuseButton")->activeSelf());
        ASSERT_EQ(Play("front_consent_accept.play"), "");
        EXPECT_EQ(StoredConsent(), 1);
    }
    if (shipped) {
        // The shipped settings set no geolocation service: the check passes in the title's first frame,
        // every run alike, and the route goes on when the title has had its two seconds.
        const auto logs = TraceLines("log");
        const auto failed = std::find_if(logs.begin(), logs.end(), [](const auto& line) {
            return line["text"].template get<std::string>().starts_with("no geolocation service is set");
        });
        ASSERT_NE(failed, logs.end());
        EXPECT_EQ((*failed)["frame"], 1);
        EXPECT_EQ(TraceLines("scene").back()["frame"], 121);
    }
    // Where it went before: a fresh player into the Work 2 opening, with the same events.
    EXPECT_EQ(Scenes(), (std::vector<std::string>{"Title", "Work2Opening"}));
    EXPECT_EQ(Events("design"), (std::vector<std::string>{"CommonEvent:TapStart"}));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, NormalStartConsentTest,
    ::testing::Values(NormalStartConsent{"EuropeanUnionNeverAsked", "/DE", -1, true, 0},
                      NormalStartConsent{"UnitedKingdomNeverAsked", "/GB", -1, true, 0},
                      NormalStartConsent{"EuropeanUnionRefusedBefore", "/DE", 0, true, 0},
                      NormalStartConsent{"EuropeanUnionAccepted", "/DE", 1, false, 1},
                      NormalStartConsent{"ElsewhereAcceptedBefore", "/JP", 1, false, -1},
                      NormalStartConsent{"LookUpFails", nullptr, 1, false, -1},
                      NormalStartConsent{"NoServiceSet", "", 1, false, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellRun, WorkSelectLocksWork1UntilWork2IsCompleteOrAStageIsCleared) {
    struct Case {
        const char* name;
        Stored stored;
        bool open;
    };
    const Case cases[] = {{"fresh", P(0, true, 0), false},
                          {"Work 2 under way", P(2, true), false},
                          {"Work 2 complete", P(kLevels, true), true},
                          {"a Work 1 stage cleared", P(0, true, 1), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextRun next;
        Engine local;
        std::ofstream(folder.path() / "SaveData") << SaveRecord(c.stored);
        SettingsStore::Current().DeleteAll();
        if (c.stored.clear >= 0) SettingsStore::Current().SetInt("CLEAR", c.stored.clear);
        AppOptions options;
        options.headless = true;
        options.scene = "StageSelectSelectScene";
        MakeGameHooks().beforeFirstScene(local, options);
        ASSERT_TRUE(local.LoadSceneNow(options.scene));
        GameObject* button = local.Find("Canvas/Button_Work1");
        EXPECT_EQ(button->GetComponent<Button>()->interactable, c.open);
        EXPECT_EQ(button->GetComponent<ImageComponent>()->color == Color::White(), c.open);
        EXPECT_EQ(local.Find("Canvas/Text_Lock")->activeSelf(), !c.open);
        EXPECT_EQ(local.Find("Canvas/Button_Work1/Lock")->activeSelf(), !c.open);
        ASSERT_EQ(RunPlay(local, kWork1Button, "", 60), "");
        EXPECT_EQ(StageSelectSelectManager::WorkNumber(), c.open ? WorkNumber::work1 : WorkNumber::zero) << "a locked button does nothing";
        EXPECT_EQ(local.activeSceneName(), c.open ? "Opening" : "StageSelectSelectScene");
        EXPECT_EQ(local.FindByName(TapReaction::kQuestionName) != nullptr, !c.open) << "a locked button turns the tap away";
    }
}

// Visits the work select three times on one engine, so what one visit stores is what the next one
// reads: first the opening, then the first stage, then Work 2.
TEST_F(ShellRun, WorkSelectRemembersTheWorkAndStoresFirstOpenOnce) {
    Start("StageSelectSelectScene", P(kLevels, true, 0));
    ASSERT_EQ(Play(kWork1Button), "");
    EXPECT_EQ(StageSelectSelectManager::WorkNumber(), WorkNumber::work1);
    EXPECT_EQ(SettingsStore::Current().GetInt("FirstOpen"), 1);
    // The whole list is compared, so a second FirstOpen event or any other design event at this
    // point fails the test.
    EXPECT_EQ(Events("design"), (std::vector<std::string>{"CommonEvent:FirstOpen"}));
    EXPECT_EQ(engine.activeSceneName(), "Opening");
    // Reloading the scene keeps the settings, so the second tap finds FirstOpen at 1. With CLEAR
    // at 0 it then goes on to Stage1.
    ASSERT_TRUE(engine.LoadSceneNow("StageSelectSelectScene"));
    ASSERT_EQ(Play(kWork1Button), "");
    EXPECT_TRUE(MissingScenesAsked().empty()) << "the opening is offered once";
    EXPECT_EQ(Scenes().back(), "Stage1") << "then the first stage";
    ASSERT_TRUE(engine.LoadSceneNow("StageSelectSelectScene"));
    ASSERT_EQ(Play(kWork2Button), "");
    // The choice of Work 2 has to replace the Work 1 choice remembered from the earlier visits.
    EXPECT_EQ(StageSelectSelectManager::WorkNumber(), WorkNumber::work2);
}

// The way back is played by the script; the check added here is that the level number equals the
// stored progress of 1.
TEST_F(ShellRun, StageSelectBackArrowReachesTheWorkSelect) {
    Start("Select", P(1, true));
    EXPECT_EQ(Play("front_select_back_to_work_select.play"), "");
    EXPECT_EQ(LevelManager::LevelNumber(), 1);
}

// Plays the script in two parts so that the number of running sequences can be read between them.
// The stored data is not a prototype's, so the title is still waiting when the checks run, and the
// component pointer taken at the start remains usable.
TEST_F(ShellRun, Work2TitleCountsOneTapAndWaitsForTheSecondStack) {
    Start("TitleScene", P(1, true));
    auto* title = engine.FindByName("TitleController")->GetComponent<TitleSceneManager>();
    EXPECT_EQ(Play("front_work2_title_waits.play", "first"), "");
    // Taken after the first tap as the baseline. If a further tap started another wait, the count
    // at the end would be higher.
    const size_t waiting = engine.runningSequenceCount();
    EXPECT_EQ(Play("front_work2_title_waits.play", "again"), "");
    EXPECT_TRUE(title->isTap);
    EXPECT_FALSE(SDKManagement::SDKManager::GetInstance().isInitialized()) << "only a prototype starts the second stack";
    // Compares image pointers, so it holds only if the logo came from this very resource path.
    EXPECT_EQ(title->titleLogo->sprite, Resources::Get().LoadImage("Localize/titleLogo_en"));
    EXPECT_EQ(title->titleLogo->gameObject().transform.Size(), Vec2(640, 260)) << "at the logo's native size";
    EXPECT_EQ(engine.runningSequenceCount(), waiting) << "one wait, however many taps";
}

TEST_F(ShellRun, PrototypeWork2TitleShowsNoLoadPanelAndGoesOnAtTheTap) {
    // Has to exist before Start so that the run begins with prototype game data.
    PrototypeRoot prototype;
    Start("TitleScene", P(1, true));
    EXPECT_EQ(Play("front_work2_title_prototype.play"), "");
}

// Only a stored 0 opts the player out; a missing answer is treated like consent. The client has to
// be connected in all three cases. The title object is created on its own, without a scene, so
// SetGDPR must work from the settings alone.
TEST_F(ShellRun, Work2TitleOptsTheAttributionClientInOrOutFromTheStoredConsent) {
    struct Case {
        const char* name;
        int stored;  // -1: never asked
        bool optedOut;
    };
    for (const Case& c : {Case{"accepted", 1, false}, Case{"refused", 0, true}, Case{"never asked", -1, false}}) {
        SCOPED_TRACE(c.name);
        // The refused case stores a 0 just before the last case, so the key has to be deleted for
        // "never asked" to be a real absence.
        if (c.stored >= 0) SettingsStore::Current().SetInt("gdpr_accept", c.stored);
        else SettingsStore::Current().DeleteKey("gdpr_accept");
        TitleSceneManager title;
        title.SetGDPR();
        EXPECT_EQ(AttributionService::optedOut(), c.optedOut);
        EXPECT_TRUE(AttributionService::connected());
    }
}

TEST_F(ShellRun, ConsentScreenShowsTheVersionAndTheLogoOfTheDeviceLanguage) {
    const std::pair<const char*, const char*> cases[] = {{"ja", "jp"}, {"en", "en"}, {"zh-Hans", "cn"}, {"zh-Hant", "tw"},
                                                         {"ko", "ko"}, {"zh", "en"}, {"fr", "en"}};
    for (const auto& [lang, logo] : cases) {
        SCOPED_TRACE(lang);
        NextRun next;
        Device::SetLanguageOverride(lang);
        Engine local;
        AppOptions options;
        options.headless = true;
        options.scene = "GDPRScene";
        MakeGameHooks().beforeFirstScene(local, options);
        ASSERT_TRUE(local.LoadSceneNow(options.scene));
        // Without the consent canvas no check runs: its answer (here a failed look-up, which can come back
        // within the first frame) would route on and take the screen away before it is read.
        local.Find("GDPRCanvasCreator")->SetActive(false);
        local.Frame(1 / 60.f);
        ASSERT_EQ(local.activeSceneName(), "GDPRScene");
        EXPECT_EQ(local.Find("Canvas/Logo")->GetComponent<ImageComponent>()->sprite,
                  Resources::Get().LoadImage(std::string("Localize/titleLogo_") + logo));
        EXPECT_EQ(local.Find("Canvas/Text_Version")->GetComponent<TextComponent>()->text, "Ver 1.0.0");
    }
}

// The real program from a fresh data folder: the Work 1 title reports start-up, the SDK enters the game,
// a new player sees the Work 2 opening to its end and plays level index 0; the trace says so.
TEST(FrontDoorProgramTest, FreshInstallGoesFromTheTitleThroughTheOpeningIntoTheFirstLevel) {
    const fs::path dir = fs::temp_directory_path() / "game-e2e-front-door";
    // The folder has a fixed name, and a save left by an earlier run would turn the fresh install
    // into a returning player.
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    // Error output goes to a file so that it can be shown if the program exits with a nonzero
    // status; standard output is dropped.
    const std::string command = std::string(GAME_BINARY_DIR) + "/game --headless --lang en --data-dir " +
                                (dir / "data").string() + " --play " + PlayPath("front_fresh_install.play") + " --trace " +
                                (dir / "t.jsonl").string() + " 2>" + (dir / "err.txt").string() + " >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadFile(dir / "err.txt").value_or("");

    // The game ran in another process, so its trace file is the only record of what happened. One
    // pass sorts the lines into lists that keep their order.
    std::vector<std::string> scenes, counting, design;
    bool openingMusic = false;
    std::ifstream trace(dir / "t.jsonl");
    for (std::string text; std::getline(trace, text);) {
        const auto line = nlohmann::json::parse(text);
        if (line["kind"] == "scene") scenes.push_back(line["name"]);
        if (line["kind"] == "event" && line["service"] == "counting") counting.push_back(line["name"]);
        if (line["kind"] == "event" && line["service"] == "design") design.push_back(line["name"]);
        // Uses `value` with a default because a sound line without a clip would otherwise be an
        // error; such a line just does not match.
        if (line["kind"] == "sound" && line.value("clip", "") == "Sound/BGM_opening") openingMusic = true;
    }
    // An exact comparison, so an extra scene or a repeated load fails as well as a missing one.
    EXPECT_EQ(scenes, (std::vector<std::string>{"Title", "Work2Opening", "Load", "Game"}));
    EXPECT_NE(std::find(counting.begin(), counting.end(), "stage_start"), counting.end());
    // Gives the position of the event's first occurrence, or the size of the list when it is
    // absent. The second check below therefore proves that the finish event exists, and the first
    // that the tap exists and came before it.
    const auto at = [&](const char* name) { return std::find(design.begin(), design.end(), name) - design.begin(); };
    EXPECT_LT(at("CommonEvent:TapStart"), at("CommonEvent:OpeningViewFinish"));
    EXPECT_LT(at("CommonEvent:OpeningViewFinish"), static_cast<long>(design.size()));
    EXPECT_TRUE(openingMusic);
    const std::string save = ReadFile(dir / "data" / "SaveData").value_or("");
    EXPECT_NE(save.find(R"("_isOpeningWatch":true)"), std::string::npos) << save;
}

}  // namespace
}  // namespace MirvoEditor

namespace MirvoEditor {
namespace {

// A run that skips the title (--scene Game, --scene Load) plays the level the routes would choose, and
// its first stage_start reaches the counting service, which started before the first scene.
TEST_F(ShellRun, RunsThatSkipTheTitleStartAtTheRoutesLevelAndCountItsStart) {
    struct Case {
        const char* scene;
        int progress;
        int levelNumber;
        std::string stageLevel;
    };
    const Case cases[] = {{"Game", 1, 1, "2"}, {"Load", 2, 2, "3"}, {"Game", kLevels, kLevels - 1, std::to_string(kLevels)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " at progress " + std::to_string(c.progress));
        NextRun next;
        Trace::StartRecording();  // this run's lines only
        Engine local;
        std::ofstream(folder.path() / "SaveData") << SaveRecord(P(c.progress, true));
        AppOptions options;
        options.headless = true;
        options.scene = c.scene;
        MakeGameHooks().beforeFirstScene(local, options);
        ASSERT_TRUE(local.LoadSceneNow(c.scene));
        ASSERT_EQ(RunPlay(local, "front_skip_title.play", "", 400), "");
        EXPECT_EQ(LevelManager::LevelNumber(), c.levelNumber);
        std::vector<std::string> starts;
        for (const auto& line : TraceLines("event"))
            if (line["service"] == "counting" && line["name"] == "stage_start") starts.push_back(line["params"]["stage_level"]);
        EXPECT_EQ(starts, (std::vector<std::string>{c.stageLevel}));
        AnalyticsJournal::Close();
    }
}

}  // namespace
}  // namespace MirvoEditor

namespace MirvoEditor {
namespace {

// The agreement continuation of the Work 1 title: without player authentication it routes at once;
// with it, once the native layer reports the player authenticated.
TEST_F(ShellRun, AgreementContinuationRoutesNowOrAfterAuthentication) {
    for (const char* authentication : {"0", "1"}) {
        SCOPED_TRACE(std::string("Authentication ") + authentication);
        NextRun next;
        Engine local;
        std::ofstream(folder.path() / "SaveData") << SaveRecord(P(1, true));
        AppOptions options;
        options.headless = true;
        MakeGameHooks().beforeFirstScene(local, options);
        ASSERT_TRUE(local.LoadSceneNow("Title"));
        StaticOnlineParams::AuthenticationOnlineParams().SetDefaultValue(authentication);
        local.Frame(1 / 60.f);  // the title starts; the SDK has not entered the game yet
        auto* title = local.FindByName("TitleController")->GetComponent<TitleManager>();
        title->OnAgreeHander();
        const bool authenticated = std::string(authentication) == "1";
        EXPECT_EQ(title->routing(), !authenticated);
        if (authenticated) {
            NorvikiOSAdManager::antiSuccessHandle();
            EXPECT_TRUE(title->routing());
        }
        // The route itself waits until the title has been up for its two seconds.
        for (int frame = 0; frame < 130 && local.activeSceneName() == "Title"; ++frame) local.Frame(1 / 60.f);
        EXPECT_NE(local.activeSceneName(), "Title");
        EXPECT_EQ(LevelManager::LevelNumber(), 1);
        bool logged = false;
        for (const auto& line : TraceLines("log")) logged |= line["text"] == std::string("Authentication: ") + authentication;
        EXPECT_TRUE(logged);
        LevelManager::LevelNumber() = -1;
        StaticOnlineParams::AuthenticationOnlineParams().SetDefaultValue("0");
    }
}

}  // namespace
}  // namespace MirvoEditor

namespace MirvoEditor {
namespace {

// The stage select's banner and policy caption, and the loading note, in each language.
TEST_F(ShellRun, ScreensShowTheirBannerAndCaptionsInTheDeviceLanguage) {
    // `suffix` is the ending of the banner's picture name, which differs from the language code:
    // ja uses jp and zh-Hant uses tw. French has no texts of its own here and expects the English
    // ones.
    struct Case {
        const char* lang;
        const char* suffix;
        const char* policy;
        const char* loading;
    };
    const Case cases[] = {{"ja", "jp", "プライバシーポリシー・利用規約", "読み込み中…"},
                          {"en", "en", "Privacy Policy · Terms of Use", "Now Loading..."},
                          {"zh-Hans", "cn", "隐私政策 · 用户协议", "加载中……"},
                          {"zh-Hant", "tw", "隱私權政策 · 使用者條款", "載入中……"},
                          {"ko", "ko", "개인정보 처리방침 · 이용약관", "불러오는 중…"},
                          {"fr", "en", "Privacy Policy · Terms of Use", "Now Loading..."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        Device::SetLanguageOverride(c.lang);
        for (const char* scene : {"Select", "Load"}) {
            NextRun next;
            // Set again because a new run has just been made for this scene, and the language must
            // be in force before the hooks.
            Device::SetLanguageOverride(c.lang);
            Engine local;
            AppOptions options;
            options.headless = true;
            options.scene = scene;
            MakeGameHooks().beforeFirstScene(local, options);
            // No frame is run after this, so the banner and the captions must be in place as soon
            // as the scene is loaded.
            ASSERT_TRUE(local.LoadSceneNow(scene));
            if (std::string(scene) == "Select") {
                EXPECT_EQ(local.Find("Canvas/Title")->GetComponent<ImageComponent>()->sprite,
                          Resources::Get().LoadImage(std::string("Localize/stageSelectTitle_") + c.suffix));
                EXPECT_EQ(local.Find("Canvas/Text_PolicyHeader")->GetComponent<TextComponent>()->text, c.policy);
                // The policy text is only required to be present; its wording is not fixed by this
                // test.
                EXPECT_FALSE(local.Find("Canvas/Text_Policy")->GetComponent<TextComponent>()->text.empty());
            } else {
                EXPECT_EQ(local.Find("Canvas/Text_Loading")->GetComponent<TextComponent>()->text, c.loading);
            }
        }
    }
}

}  // namespace
}  // namespace MirvoEditor
