// Game data of many levels for shell tests.
#include "LevelListRoot.hpp"

#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "level/LevelData.hpp"
#include "level/LevelFile.hpp"
#include "platform/Resources.hpp"

namespace MirvoEditor {

// Writes a folder of generated levels and puts it in front of the other resource roots. The
// shipped game data is kept except for its level list, and the root is added last, when its files
// are on disk. The destructor removes the folder and the cached text, but not the root's entry.
LevelListRoot::LevelListRoot(int count, const std::string& thumbnail) {
    // The process id separates parallel runs and the counter separates roots within one run: the
    // third root of process 812 ends in 812-3.
    static int made = 0;
    root_ = std::filesystem::temp_directory_path() /
            ("shell-levels-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    std::filesystem::create_directories(root_ / "levels");

    nlohmann::json data = nlohmann::json::parse(std::ifstream(GAME_SOURCE_DIR "/assets/gamedata.json"));
    data["levelDatas"] = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        // Named per root: a root stays in the resource list after its folder is gone.
        const std::string name = root_.filename().string() + "-" + std::to_string(i + 1);
        LevelData level;
        level._stageNumber = i + 1;
        if (!thumbnail.empty()) level._stageSelectImage = Resources::Get().LoadImage(thumbnail);
        std::ofstream(root_ / "levels" / (name + ".json")) << LevelFile::Write(level);
        data["levelDatas"].push_back("LevelDatas/" + name);
    }
    std::ofstream(root_ / "gamedata.json") << data.dump();
    Resources::Get().AddRootFront(root_);
}

LevelListRoot::~LevelListRoot() {
    // With an error code remove_all reports failure without throwing; an exception leaving a
    // destructor would end the program.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
    // Otherwise text cached from the deleted files could still be served to a later test.
    Resources::Get().ClearTextCache();
}

}  // namespace MirvoEditor
