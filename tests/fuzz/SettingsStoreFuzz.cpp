// The settings store's file: opened (checked, repaired or moved aside), read, written and saved.
#include "FuzzKit.hpp"
#include "platform/SettingsStore.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Folders& folders = fuzz::SetUp();
    std::filesystem::remove_all(folders.data);
    std::filesystem::create_directories(folders.data);
    const std::filesystem::path file = folders.data / "prefs.sqlite3";
    fuzz::WriteBytes(file, fuzz::Text(data, size));
    {
        auto store = SettingsStore::Open(file);
        store->SetInt("CLEAR", store->GetInt("CLEAR") + 1 > 0 ? 1 : 0);
        store->SetString("Sample", store->GetString("Sample") + "x");
        store->DeleteKey("Vashel_VashelLoginCount");
        store->Save();
    }
    auto reopened = SettingsStore::Open(file);
    if (reopened->GetString("Sample").empty()) __builtin_trap();  // a completed save is kept
    return 0;
}
