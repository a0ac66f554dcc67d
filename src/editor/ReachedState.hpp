// Where a play of the level had got to: which objects show, in which state, where, on which layer,
// turned, mirrored and coloured how, which items are in the bar and the protagonist's state. Turned into start steps, it lets the level play on from
// there in the level scene, as the game plays any start.
#pragma once
#include <string>
#include <vector>

#include "level/LevelData.hpp"

namespace MirvoEditor {

class LevelManager;

struct ReachedState {
    struct Object {
        std::string name;
        bool shown = true;
        int state = 0;
        Vec2 position;
        int layer = 0;
        bool mirrored = false;
        float rotation = 0;  // degrees
        Color colour;
    };
    std::vector<Object> objects;
    std::vector<std::string> items;  // in the bar
    int playerState = 0;
    bool playerShown = true;

    // What the level scene shows now.
    static ReachedState Of(const LevelManager& level);
    // `level` with start steps that put it in this state; objects and items it no longer has are left out.
    LevelData StartingHere(const LevelData& level) const;
};

}  // namespace MirvoEditor
