// The route tables of the entry screens and the work select.
#include "shell/StartRoutes.hpp"

#include "level/LevelManager.hpp"
#include "platform/SettingsStore.hpp"
#include "publisher/AnalyticsManager.hpp"
#include "shell/GameManager.hpp"

namespace MirvoEditor {

namespace {
// Chooses where a player goes next from a snapshot of stored progress, then carries that choice
// out. CurrentRouteFacts gathers the snapshot, one of the route functions turns it into a Route
// without touching any state, and FollowRoute applies the side effects before asking for the
// scene. Unfinished Work 2 levels take precedence over Work 1 in the consent and Work 1 title
// routes.
constexpr int kLastWork1Stage = 24;
constexpr int kWork1CompleteAbove = 23;

Route Work2(SceneID scene, bool viaLoading) {
    Route route;
    route.scene = scene;
    route.viaLoading = viaLoading;
    // Tied to the scene here so that no table has to remember it: a Game route carries the level
    // number, Opening and Select do not.
    route.setsLevelNumber = scene == SceneID::Game;
    return route;
}

Route Named(std::string name) {
    Route route;
    route.sceneName = std::move(name);
    return route;
}
}  // namespace

std::string NextWork1Stage(int clear, bool leadIn) {
    const int next = clear + 1;
    // With clear at 23 the next stage is 24, so a lead-in caller gets "Stage0" and others get
    // "Stage24"; clear at 5 gives "Stage6" either way.
    if (leadIn && next == kLastWork1Stage) return "Stage0";
    return "Stage" + std::to_string(next);
}

Route ConsentRoute(const RouteFacts& f) {
    if (f.progress < f.levelCount) return Work2(SceneID::Game, true);
    if (f.clear > kWork1CompleteAbove) return Named("StageSelectSelectScene");
    return Named(NextWork1Stage(f.clear, true));
}

Route Work1TitleRoute(const RouteFacts& f) {
    if (f.progress < f.levelCount) {
        // The opening is shown only to a player with no cleared level who has not watched it; one
        // cleared level is enough to skip it.
        if (f.progress != 0 || f.openingWatched) return Work2(SceneID::Game, true);
        Route route = Work2(SceneID::Opening, false);
        route.commonEvent = "TapStart";
        return route;
    }
    if (f.clear > kWork1CompleteAbove) return Named("StageSelectSelectScene");
    return Named(NextWork1Stage(f.clear, false));
}

Route Work2TitleRoute(const RouteFacts& f) {
    // Tested before progress, so an unwatched opening comes first even when every level is
    // cleared; a prototype skips it.
    if (!f.openingWatched && !f.isPrototype) return Work2(SceneID::Opening, false);
    if (f.progress < f.levelCount) return Work2(SceneID::Game, true);
    return Work2(SceneID::Select, false);
}

Route Work1ButtonRoute(const RouteFacts& f) {
    // After stage 24 there is no next stage to name, so clear at 24 goes to "StageSelect" instead
    // of a "Stage25".
    if (f.firstOpen == 1) return Named(f.clear == kLastWork1Stage ? "StageSelect" : NextWork1Stage(f.clear, true));
    Route route = Named("Opening");
    route.setsFirstOpen = true;
    route.commonEvent = "FirstOpen";
    return route;
}

Route Work2ButtonRoute(const RouteFacts& f) {
    if (f.progress >= f.levelCount) return Work2(SceneID::Select, false);
    return Work2(SceneID::Game, true);
}

RouteFacts CurrentRouteFacts() {
    RouteFacts facts;
    // Without a manager the Work 2 facts keep their defaults, while the two Work 1 values below
    // still come from the settings store.
    if (GameManager* manager = GameManager::Instance()) {
        facts.progress = manager->GetSaveData().Progress();
        facts.openingWatched = manager->GetSaveData().IsOpeningWatch();
        facts.levelCount = manager->GetGameData().levelCount();
        facts.isPrototype = manager->GetGameData().isPrototype;
    }
    const SettingsStore& store = SettingsStore::Current();
    facts.clear = store.GetInt(kClearKey, 0);
    facts.firstOpen = store.GetInt(kFirstOpenKey, 0);
    return facts;
}

void FollowRoute(const Route& route, const RouteFacts& facts) {
    // Set before the load is requested, so the Game scene starts at the first uncleared level:
    // progress 12 gives level number 12, counted from zero.
    if (route.setsLevelNumber) LevelManager::LevelNumber() = facts.progress;
    if (route.setsFirstOpen) {
        SettingsStore::Current().SetInt(kFirstOpenKey, 1);
        SettingsStore::Current().Save();
    }
    if (!route.commonEvent.empty()) AnalyticsManager::Instance().SendData_CommonEvent(route.commonEvent);
    if (route.scene) SceneManager::LoadScene(*route.scene, route.viaLoading);
    else SceneManager::LoadSceneByName(route.sceneName);
}

}  // namespace MirvoEditor
