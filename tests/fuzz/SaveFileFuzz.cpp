// The save file as a start-up reads it: parsed, damaged files kept aside, then saved anew.
#include "FuzzKit.hpp"
#include "platform/DataFolder.hpp"
#include "shell/DataManager.hpp"
#include "shell/SaveData.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Folders& folders = fuzz::SetUp();
    std::filesystem::remove_all(folders.data);
    std::filesystem::create_directories(folders.data);
    fuzz::WriteBytes(folders.data / "SaveData", fuzz::Text(data, size));
    MirvoEditor::DataManager manager("SaveData");
    MirvoEditor::SaveData save = manager.LoadSaveData();
    save.SetProgress(save.Progress() + 1 > 0 ? save.Progress() + 1 : 1);
    manager.SaveSaveData(save);
    std::vector<std::string> problems;
    const std::string written = ReadFile(folders.data / "SaveData").value_or("");
    MirvoEditor::SaveData::FromJson(written, problems);
    if (!problems.empty()) __builtin_trap();  // what the game writes must read back whole
    return 0;
}
