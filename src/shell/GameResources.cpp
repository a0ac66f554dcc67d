// Level files under levels/, Work 1 tables under csv/, sounds under sound/, cut-scene timelines under
// timelines/, the game data in gamedata.json.
#include "shell/GameResources.hpp"

std::vector<ResourceAlias> GameResourceLayout() {
    return {
        {"GameData", "gamedata"},
        {"LevelDatas/", "levels/"},
        {"CSV/", "csv/"},
        {"CommonView/UI/Prefabs/", "templates/"},
        {"ReviewPanel", "templates/ReviewPanel"},
        {"Sound/", "sound/"},
        {"Timelines/", "timelines/"},
    };
}

void UseGameResourceLayout() { Resources::Get().SetAliases(GameResourceLayout()); }
