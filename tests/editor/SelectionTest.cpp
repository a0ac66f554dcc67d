// Choosing a finding selects the node and field its JSON path names.
#include "editor/Selection.hpp"

#include <gtest/gtest.h>

namespace MirvoEditor {
namespace {

TEST(Selection, AFindingsPathLeadsToItsNodeAndField) {
    using K = Selection::Kind;
    // The node and the field are expected separately: the indices in a path choose the node, and
    // what is left of the path after that node is the field.
    struct Case {
        const char* path;
        Selection node;
        const char* field;
    };
    // Indices are given from the outside in. The first row reads as object 2, state 1, event list
    // 0, step 3, with `_stringResources[0]` left as the field. A list named without an index stays
    // with its owner: `_playerStateData` alone gives the player, while `_playerStateData[1]` gives
    // that state.
    const Case cases[] = {
        {"$._stageObjects[2]._stageObjectEventResource[1]._eventResources[0]._events[3]._stringResources[0]",
         Selection::Of(K::Step, 2, 1, 0, 3), "_stringResources[0]"},
        {"$._stageObjects[12]._stageObjectEventResource[0]._eventResources[4]._trigger", Selection::Of(K::EventList, 12, 0, 4), "_trigger"},
        {"$._stageObjects[0]._stageObjectEventResource[2]._sprites", Selection::Of(K::State, 0, 2), "_sprites"},
        {"$._stageObjects[5]._name", Selection::Of(K::Object, 5), "_name"},
        {"$._startEventContainers[7]._intResources[1]", Selection::Of(K::StartStep, 7), "_intResources[1]"},
        {"$._stageItems[1]._name", Selection::Of(K::Item, 1), "_name"},
        {"$._playerData._playerStateData[1]._triggerSprite", Selection::Of(K::PlayerState, 1), "_triggerSprite"},
        {"$._playerData._playerStateData", Selection::Of(K::Player), "_playerStateData"},
        {"$._hintTexts", Selection::Of(K::Level), "_hintTexts"},
        {"", Selection::Of(K::Level), ""},
        {"$._stageObjects[x]._name", Selection::Of(K::Level), "_stageObjects[x]._name"},  // not an index: the level
    };
    for (const Case& c : cases) {
        const Selection s = Selection::FromPath(c.path);
        EXPECT_TRUE(s == c.node) << c.path;
        EXPECT_EQ(s.field, c.field) << c.path;
    }
}

}  // namespace
}  // namespace MirvoEditor
