// Where the entry screens and the work select send a player: the four route tables over the stored
// progress of both works, as plain functions of those facts, and the one way of following a route.
#pragma once
#include <optional>
#include <string>

#include "shell/SceneManager.hpp"

namespace MirvoEditor {

// What the routes read.
struct RouteFacts {
    int progress = 0;             // P: Work 2 levels cleared
    int levelCount = 0;           // N: Work 2 levels in the game data
    bool openingWatched = false;  // O: the Work 2 opening was watched
    int clear = 0;                // C: highest Work 1 stage cleared ("CLEAR")
    bool isPrototype = false;
    int firstOpen = 0;            // "FirstOpen": the Work 1 opening was offered from the work select
};

// One destination: a Work 2 scene (direct or via the loading screen) or a scene by name.
struct Route {
    std::optional<SceneID> scene;
    bool viaLoading = false;
    std::string sceneName;         // when `scene` is empty
    bool setsLevelNumber = false;  // LevelManager::LevelNumber() = P first (every route into Game)
    std::string commonEvent;       // a common analytics event sent on the way ("TapStart", "FirstOpen")
    bool setsFirstOpen = false;    // stores 1 under "FirstOpen"

    bool operator==(const Route&) const = default;
};

// "Stage" followed by the next Work 1 stage (C + 1); with `leadIn`, "Stage24" becomes the lead-in "Stage0".
std::string NextWork1Stage(int clear, bool leadIn);

Route ConsentRoute(const RouteFacts& facts);       // the consent screen's continuation
Route Work1TitleRoute(const RouteFacts& facts);    // the Work 1 title, once the SDK entered the game
Route Work2TitleRoute(const RouteFacts& facts);    // the Work 2 title, after its three waits
Route Work1ButtonRoute(const RouteFacts& facts);   // the work select's Work 1 button
Route Work2ButtonRoute(const RouteFacts& facts);   // the work select's Work 2 button

// The facts of this run: the save record and game data of the game manager, and the settings store.
RouteFacts CurrentRouteFacts();
// Sets the level number, stores "FirstOpen", sends the event and asks for the scene.
void FollowRoute(const Route& route, const RouteFacts& facts);

inline constexpr const char* kFirstOpenKey = "FirstOpen";
inline constexpr const char* kClearKey = "CLEAR";

}  // namespace MirvoEditor
