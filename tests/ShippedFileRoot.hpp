// A resource root holding one shipped JSON file of assets/ with some values replaced, searched first by the
// current run (which reads its settings and game data once, at their first use); removed with the object.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/Resources.hpp"

class ShippedFileRoot {
public:
    // `file` is relative to assets/ ("config/settings.json"); `edit` changes its parsed content.
    ShippedFileRoot(const std::string& file, const std::function<void(nlohmann::json&)>& edit) {
        static int serial = 0;
        root_ = std::filesystem::temp_directory_path() /
                ("shipped-file-root-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        std::filesystem::create_directories((root_ / file).parent_path());
        nlohmann::json content = nlohmann::json::parse(std::ifstream(std::string(GAME_SOURCE_DIR) + "/assets/" + file));
        edit(content);
        std::ofstream(root_ / file) << content.dump(1);
        Resources::Get().AddRootFront(root_);
    }
    ~ShippedFileRoot() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
        Resources::Get().ClearTextCache();
    }
    ShippedFileRoot(const ShippedFileRoot&) = delete;
    ShippedFileRoot& operator=(const ShippedFileRoot&) = delete;

private:
    std::filesystem::path root_;
};

// The shipped settings with one value of a section set.
inline std::function<void(nlohmann::json&)> Setting(std::string section, std::string name, std::string value) {
    return [=](nlohmann::json& settings) { settings[section][name] = value; };
}
