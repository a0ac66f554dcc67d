// The four route tables (consent continuation, Work 1 title, Work 2 title, work select) over the stored
// progress of both works, the opening flag, "FirstOpen" and the prototype flag.
#include "shell/StartRoutes.hpp"

#include <gtest/gtest.h>

#include <ostream>

namespace MirvoEditor {
namespace {

// Selects which of the five route functions a case is run through, so a single parameterised test
// can cover them all; RouteOf does the mapping.
enum class Table { Consent, Work1Title, Work2Title, Work1Button, Work2Button };

struct RouteCase {
    const char* name;
    Table table;
    // Filled by position, so the order of the fields matters. Cases may leave out trailing values,
    // which then take the defaults of RouteFacts.
    RouteFacts facts;  // P, N, O, C, prototype, FirstOpen
    Route expected;
};
void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

// The shared shape of every route into play: the game scene by its id, through the loading screen,
// with the level number set on the way.
Route GameViaLoading() { return {SceneID::Game, true, "", true, "", false}; }
Route Direct(SceneID scene) { return {scene, false, "", false, "", false}; }
// For scenes that are reached by name: the id stays empty, so a route carries either an id or a
// name.
Route Named(const char* scene) { return {std::nullopt, false, scene, false, "", false}; }

// The switch has no default, which lets a compiler warn when a new table is not handled. The
// return after it only satisfies the function's signature.
Route RouteOf(const RouteCase& c) {
    switch (c.table) {
        case Table::Consent: return ConsentRoute(c.facts);
        case Table::Work1Title: return Work1TitleRoute(c.facts);
        case Table::Work2Title: return Work2TitleRoute(c.facts);
        case Table::Work1Button: return Work1ButtonRoute(c.facts);
        case Table::Work2Button: return Work2ButtonRoute(c.facts);
    }
    return {};
}

class StartRoutesTest : public ::testing::TestWithParam<RouteCase> {};

// Fields are compared one at a time, so a failure says which part of the route differs.
TEST_P(StartRoutesTest, LeadsWhereTheTableSays) {
    const Route route = RouteOf(GetParam());
    const Route& expected = GetParam().expected;
    EXPECT_EQ(route.scene, expected.scene);
    EXPECT_EQ(route.viaLoading, expected.viaLoading);
    EXPECT_EQ(route.sceneName, expected.sceneName);
    EXPECT_EQ(route.setsLevelNumber, expected.setsLevelNumber);
    EXPECT_EQ(route.commonEvent, expected.commonEvent);
    EXPECT_EQ(route.setsFirstOpen, expected.setsFirstOpen);
}

// Same scene as the plain opening route of the Work 2 title, but it also reports an event, so the
// two are not interchangeable.
Route TapStartOpening() {
    Route r = Direct(SceneID::Opening);
    r.commonEvent = "TapStart";
    return r;
}
// Goes to the opening by name, not by id, and is the only expected route here that marks the first
// opening as done.
Route Work1Opening() {
    Route r = Named("Opening");
    r.commonEvent = "FirstOpen";
    r.setsFirstOpen = true;
    return r;
}

// In the Work 1 cases the fourth value c leads to the stage named c + 1: 5 gives Stage6, and 24
// means finished. The value 23 leads to Stage0 from the consent and button tables but straight to
// Stage24 from the Work 1 title. A "FirstOpen" of 0 or 2 still plays the opening; 1 moves on. Work
// 2 counts as complete from 30 upwards, so 29 continues play while 31 still opens the select
// screen.
INSTANTIATE_TEST_SUITE_P(
    Tables, StartRoutesTest,
    ::testing::Values(
        // A: consent continuation. A fresh install goes straight into level index 0, without the opening.
        RouteCase{"A_FreshInstall", Table::Consent, {0, 30, false, 0}, GameViaLoading()},
        RouteCase{"A_Work2UnderWayWork1Done", Table::Consent, {12, 30, true, 24}, GameViaLoading()},
        RouteCase{"A_Work2DoneWork1Done", Table::Consent, {30, 30, true, 24}, Named("StageSelectSelectScene")},
        RouteCase{"A_Work2DoneC23LeadIn", Table::Consent, {30, 30, true, 23}, Named("Stage0")},
        RouteCase{"A_Work2DoneC5", Table::Consent, {30, 30, true, 5}, Named("Stage6")},
        RouteCase{"A_Work2DoneC0", Table::Consent, {30, 30, false, 0}, Named("Stage1")},
        // B: Work 1 title.
        RouteCase{"B_FreshInstallOpening", Table::Work1Title, {0, 30, false, 0}, TapStartOpening()},
        RouteCase{"B_OpeningWatched", Table::Work1Title, {0, 30, true, 0}, GameViaLoading()},
        RouteCase{"B_SomeProgress", Table::Work1Title, {4, 30, false, 0}, GameViaLoading()},
        RouteCase{"B_Work2DoneWork1Done", Table::Work1Title, {30, 30, true, 24}, Named("StageSelectSelectScene")},
        RouteCase{"B_Work2DoneC23NoLeadIn", Table::Work1Title, {30, 30, true, 23}, Named("Stage24")},
        RouteCase{"B_Work2DoneC0", Table::Work1Title, {30, 30, true, 0}, Named("Stage1")},
        // C: Work 2 title.
        RouteCase{"C_OpeningNotWatched", Table::Work2Title, {0, 30, false, 0, false}, Direct(SceneID::Opening)},
        RouteCase{"C_OpeningNotWatchedComplete", Table::Work2Title, {30, 30, false, 0, false}, Direct(SceneID::Opening)},
        RouteCase{"C_WatchedUnderWay", Table::Work2Title, {3, 30, true, 0, false}, GameViaLoading()},
        RouteCase{"C_PrototypeUnderWay", Table::Work2Title, {0, 30, false, 0, true}, GameViaLoading()},
        RouteCase{"C_WatchedComplete", Table::Work2Title, {30, 30, true, 0, false}, Direct(SceneID::Select)},
        RouteCase{"C_PrototypeComplete", Table::Work2Title, {30, 30, false, 0, true}, Direct(SceneID::Select)},
        // D: work select buttons.
        RouteCase{"D_Work1FirstOpen", Table::Work1Button, {30, 30, true, 0, false, 0}, Work1Opening()},
        RouteCase{"D_Work1FirstOpenOtherValue", Table::Work1Button, {30, 30, true, 7, false, 2}, Work1Opening()},
        RouteCase{"D_Work1Done", Table::Work1Button, {30, 30, true, 24, false, 1}, Named("StageSelect")},
        RouteCase{"D_Work1C23LeadIn", Table::Work1Button, {30, 30, true, 23, false, 1}, Named("Stage0")},
        RouteCase{"D_Work1C6", Table::Work1Button, {30, 30, true, 6, false, 1}, Named("Stage7")},
        RouteCase{"D_Work2Complete", Table::Work2Button, {30, 30, true, 0}, Direct(SceneID::Select)},
        RouteCase{"D_Work2Beyond", Table::Work2Button, {31, 30, true, 0}, Direct(SceneID::Select)},
        RouteCase{"D_Work2UnderWay", Table::Work2Button, {29, 30, true, 0}, GameViaLoading()}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace MirvoEditor
