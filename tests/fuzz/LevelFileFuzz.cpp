// Level files as the game and the content check read them.
#include "FuzzKit.hpp"
#include "level/LevelChecker.hpp"
#include "level/LevelFile.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SetUp();
    MirvoEditor::ContentFindings findings;
    if (auto level = MirvoEditor::LevelFile::Read(fuzz::Text(data, size), "fuzz.json", findings))
        MirvoEditor::LevelChecker::Check(*level, "fuzz.json", findings);
    return 0;
}
