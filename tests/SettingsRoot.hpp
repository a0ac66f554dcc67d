// A resource root whose "config/settings.json" is the shipped file with some values replaced, searched
// first by the current run (which reads its settings once, at their first use); removed with the object.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/Resources.hpp"

class SettingsRoot {
public:
    struct Value {
        std::string section;
        std::string name;
        std::string value;
    };
    explicit SettingsRoot(const std::vector<Value>& values) {
        root_ = std::filesystem::temp_directory_path() / ("settings-root-" + std::to_string(::getpid()) + "-" + std::to_string(Serial()++));
        std::filesystem::create_directories(root_ / "config");
        nlohmann::json settings = nlohmann::json::parse(std::ifstream(GAME_SOURCE_DIR "/assets/config/settings.json"));
        for (const Value& v : values) settings[v.section][v.name] = v.value;
        std::ofstream(root_ / "config/settings.json") << settings.dump(1);
        Resources::Get().AddRootFront(root_);
    }
    ~SettingsRoot() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
        Resources::Get().ClearTextCache();
    }
    SettingsRoot(const SettingsRoot&) = delete;
    SettingsRoot& operator=(const SettingsRoot&) = delete;

private:
    static int& Serial() {
        static int serial = 0;
        return serial;
    }
    std::filesystem::path root_;
};
