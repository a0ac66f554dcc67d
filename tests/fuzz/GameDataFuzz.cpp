// The game data file: its fields, inline bundles and the level list (each listed level is read too).
#include "FuzzKit.hpp"
#include "shell/GameDataFile.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SetUp();
    MirvoEditor::ContentFindings findings;
    std::vector<MirvoEditor::LevelListEntry> levels;
    MirvoEditor::GameDataFile::Read(fuzz::Text(data, size), "gamedata.json", findings, &levels);
    return 0;
}
