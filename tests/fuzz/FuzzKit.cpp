// Shared set-up of the fuzz harnesses.
#include "FuzzKit.hpp"

#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "platform/DataFolder.hpp"
#include "platform/Device.hpp"
#include "platform/Log.hpp"
#include "platform/Resources.hpp"
#include "shell/GameSetup.hpp"

namespace fuzz {

// The static's initialiser runs on the first call only, and later calls return the same folders.
// If it throws, the static stays unset and the next call tries again.
const Folders& SetUp() {
    static const Folders folders = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "slip-away-fuzz-XXXXXX").string();
        // Replaces the X's in the string itself, so the paths below must be built after it.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        Folders made{std::filesystem::path(pattern) / "data", std::filesystem::path(pattern) / "root"};
        std::filesystem::create_directories(made.data);
        std::filesystem::create_directories(made.root / "scenes");
        DataFolder::SetPath(made.data);
        Resources::Get().AddRootFront(made.root);
        Log::SetQuiet(true);
        // Nothing an input does may leave the machine or open a browser.
        Device::SetBrowserEnabled(false);
        Device::SetReachable(false);
        RegisterGameTypes();
        // The folders go with the process.
        static const std::filesystem::path top = pattern;
        // The exit handler can capture nothing, hence the static path. Registering it after that
        // path is constructed makes it run before the path is destroyed. The error code keeps a
        // failed removal from throwing during exit.
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(top, ec);
        });
        return made;
    }();
    return folders;
}

void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace fuzz
